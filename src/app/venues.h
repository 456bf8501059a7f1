// Venue texts and their pictures. A venue text is a lookup key: every place
// that writes one uses the constant below, so every venue finds its picture.
#pragma once

#include <span>
#include <string_view>

namespace balvorin {

// Venues of the qualification that the hub and the match screen word alike.
namespace venue {
// The hub's word for the home ground of the user's team.
inline constexpr std::string_view Letna = "Letná (Praha)";
// The match screen's word for it.
inline constexpr std::string_view LetnaStadium = "Stadion Letná (Praha)";
inline constexpr std::string_view Bucharest = "The Lia Manoliu Stadium (Bucharesti)";
inline constexpr std::string_view AndorraLaVella = "The Éstadi Comunal (Andorra la Vella)";
inline constexpr std::string_view Yerevan = "The Hrozdan National Stadium (Yerevan)";
inline constexpr std::string_view Helsinki = "Olympijský Stadion (Helsinki)";
inline constexpr std::string_view Skopje = "Skopje City Stadion (Skopje)";
inline constexpr std::string_view Amsterdam = "The Amsterdam Arena (Amsterdam)";
inline constexpr std::string_view Sofia = "The Vasil Levski Stadium (Sofia)";
inline constexpr std::string_view Budapest = "The Ferenc Puskás Stadium (Budapest)";
inline constexpr std::string_view Zagreb = "Maksimir (Zagreb)";
inline constexpr std::string_view Stockholm = "Raasunda (Stockholm)";
inline constexpr std::string_view Reykjavik = "Laugardalsvöllur (Reykjavik)";
inline constexpr std::string_view Valletta = "Ta'Quali Stadium (Valetta-Ta'Quali)";
}  // namespace venue

struct FinalsVenue {
    std::string_view text;  // as written into the finals hub's venue caption
    std::string_view city;  // images/st_<city>.blv
};

namespace venue {
inline constexpr std::string_view Frankfurt = "Waldstadion (Frankfurt)";
inline constexpr std::string_view Hamburg = "AOL Arena (Hamburg)";
inline constexpr std::string_view Hannover = "AWD-Arena (Hannover)";
inline constexpr std::string_view Kaiserslautern = "Fritz-Walter-Stadion (Kaiserslautern)";
inline constexpr std::string_view Nurnberg = "Frankenstadion (Nürnberg)";
inline constexpr std::string_view Koln = "Rhein-Energy Stadium (Köln)";
inline constexpr std::string_view Leipzig = "Zentral Stadium (Leipzig)";
inline constexpr std::string_view Stuttgart = "Gottlieb-Daimler-Stadion (Stuttgart)";
inline constexpr std::string_view Berlin = "Olympiastadion (Berlin)";
inline constexpr std::string_view Munchen = "Olympiastadion (München)";
inline constexpr std::string_view Gelsenkirchen = "Arena auf Schalke (Gelsenkirchen)";
inline constexpr std::string_view Dortmund = "Westfalenstadion (Dortmund)";
}  // namespace venue

inline constexpr FinalsVenue kFinalsVenues[] = {
    {venue::Frankfurt, "frankfurt"},
    {venue::Hamburg, "hamburg"},
    {venue::Hannover, "hannover"},
    {venue::Kaiserslautern, "kaiserslautern"},
    {venue::Nurnberg, "nurnberg"},
    {venue::Koln, "koln"},
    {venue::Leipzig, "leipzig"},
    {venue::Stuttgart, "stuttgart"},
    {venue::Berlin, "berlin"},
    {venue::Munchen, "munchen"},
    {venue::Gelsenkirchen, "gelsenkirchen"},
    {venue::Dortmund, "dortmund"},
};

}  // namespace balvorin
