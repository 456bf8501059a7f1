// Flags, drawn from short recipes rather than shipped as pictures.
#pragma once

#include <QColor>
#include <QImage>
#include <string_view>
#include <vector>

namespace balvorin::gamefolder {

inline constexpr int kFlagWidth = 35;
inline constexpr int kFlagHeight = 18;
// Flags by file stem fill the line-up and match screens' flag boxes.
inline constexpr int kLargeFlagWidth = 147;
inline constexpr int kLargeFlagHeight = 98;

// The flag of a team by its three-letter code. Throws for a code without a
// recipe or with a recipe the painter does not understand.
QImage drawFlag(std::string_view code, int width = kFlagWidth, int height = kFlagHeight);

// The grey "n/a" picture shown where no team is known.
QImage drawNoTeamFlag();

// The colours of a team's flag in recipe order, white and black last:
// the stadium pictures dress the stands in them.
std::vector<QColor> flagColours(std::string_view code);

}  // namespace balvorin::gamefolder
