/*
 * Invents player names for every team file from built-in name tables and supplies the user's fixed
 * sixteen-player squad. Each table row joins every head with every tail, and regionPool expands a
 * region's rows into candidate names, dropping doubled joints, over-long names and avoided names.
 * NameInventor::eleven finds a team's regions by file stem, merges their pools without duplicates
 * and shuffles the pool with a generator seeded by the stem. It then picks eleven names in three
 * ever looser passes. The inventor remembers every name it has handed out, starting with the
 * user's squad, so a team's names depend on which teams were asked before it and in what order.
 */
#include "names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

#include "cp1250.h"
#include "random.h"

namespace balvorin::gamefolder {
namespace {

// Ratings follow the roles: the keeper and the back four defend, the
// midfield does a bit of both, the two strikers attack. The eleven's sums
// (201 each way) make the team the favourite of group A that its quality
// says it is, without a sure thing: with this squad as generated and no
// changes, it finishes in the group's top two in about four seeded
// qualifications out of five.
constexpr std::array<SquadPlayer, 16> kUserSquad{{
    {"Vrbenský", 6, 29, "GK"},
    {"Holoubek", 12, 23, "RB"},
    {"Zálešák", 10, 26, "CB"},
    {"Pěnkava", 12, 23, "LB"},
    {"Doubrava", 21, 16, "RM"},
    {"Křemenák", 15, 22, "DM"},
    {"Dvořáček", 23, 14, "AM"},
    {"Lhoták", 24, 13, "AM"},
    {"Ryšánek", 21, 16, "LM"},
    {"Bradáč", 29, 9, "CF"},
    {"Hořejší", 28, 10, "CF"},
    {"Machala", 5, 27, "GK"},
    {"Šťovíček", 9, 24, "CB"},
    {"Kostelecký", 18, 18, "CM"},
    {"Úlehla", 22, 13, "AM"},
    {"Ondrůšek", 26, 9, "CF"},
}};

// One row of a region's name table: every head joined with every tail. A row
// of whole names has the single empty tail. Words are separated by '|'.
struct NameRow {
    // Region key that kStyles refers to. Several rows may share one region, and regionPool gathers
    // all of them in table order; a row whose region no style names is never used.
    std::string_view region;
    // Words joined in front. A row with a single head ("Mc", "Van der ", "O'") is a prefix shared
    // by the whole row, and a head ending in a space makes the candidate count as a surname
    // followed by a given name.
    std::string_view heads;
    // Words joined after each head. The empty string splits into one empty word, so a whole-name
    // row yields each head as it stands, while a single word such as "ez" is a suffix shared by
    // every head of the row.
    std::string_view tails;
};

// Rows are found only by exact region string, and words are separated only by '|'. A whole name
// with a space inside, such as "De Luca" or "Zé Carlos", therefore stays one word.
constexpr NameRow kNameRows[] = {
    // British Isles and the English-speaking world
    {"english", "Ash|Brad|Hart|Kings|Lang|Shel|Stan|Thorn|Whit|Brom|Bark|Stock",
     "ley|ton|ford|field|well|wood"},
    {"english",
     "Walker|Turner|Cooper|Parker|Baker|Fletcher|Wright|Harris|Dawson|Mitchell|Barnes|Collins|Hughes|Palmer|"
     "Fisher|Marsh|Pearce|Holt|Webb|Lowe|Dyer|Gibbs|Foster|Bennett|Chapman|Rowe|Hunt|Jarvis|Kemp|Lambert",
     ""},
    {"american",
     "Miller|Carter|Hayes|Brooks|Reed|Coleman|Sanders|Griffin|Myers|Porter|Hudson|Mason|Spencer|Tucker|"
     "Jenkins|"
     "Perry|Russell|Warren|Dixon|Ramirez|Torres|Nguyen|Kowalski|Schultz|Olsen|DeMarco|Sullivan|Hendricks",
     ""},
    {"australian",
     "Kennedy|Murray|McKay|Nicholls|Bates|Tanner|Farrell|Doyle|Hendry|Morrow|Costa|Papadakis|Kostic|Vukovic|"
     "Rossetti|Drummond|Keogh|Lawson|Sheridan|Yates",
     ""},
    {"canadian",
     "Tremblay|Gagnon|Roy|Bouchard|Gauthier|Pelletier|Lavoie|Bélanger|Fortin|Bergeron|Leblanc|Paquette|Caron|"
     "McLeod|Fraser|MacNeil|Sinclair|Kowalchuk|Friesen|Janzen|Hartung|Morrison|Doucette",
     ""},
    {"scottish", "Mc", "Allister|Gregor|Kenzie|Bride|Laren|Crae|Gowan|Lachlan"},
    {"scottish", "Mac", "Donald|Lean|Leod|Intosh|Pherson|Farlane|Innes|Kinnon"},
    {"scottish",
     "Campbell|Stewart|Robertson|Murray|Ross|Fraser|Cameron|Sinclair|Buchanan|Ferguson|Hamilton|Douglas|"
     "Graham|"
     "Kerr|Munro|Dunlop|Drummond|Moffat|Kirkwood|Rennie|Lindsay|Wallace|Paterson",
     ""},
    {"welsh",
     "Jones|Davies|Evans|Williams|Thomas|Roberts|Hughes|Lewis|Morgan|Griffiths|Price|Powell|Rees|Pritchard|"
     "Bowen|"
     "Lloyd|Vaughan|Parry|Pugh|Howells|Llewellyn|Prosser|Jenkins|Owen|Meredith|Probert|Gwynne|Bevan",
     ""},
    {"irish", "O'",
     "Brien|Connor|Neill|Sullivan|Donnell|Reilly|Hara|Keefe|Driscoll|Rourke|Dowd|Leary|Mahony"},
    {"irish", "Mc", "Carthy|Grath|Mahon|Namara|Cormack|Evoy|Donagh|Cann|Laughlin|Ginley|Govern"},
    {"irish",
     "Kelly|Murphy|Byrne|Walsh|Ryan|Brennan|Quinn|Gallagher|Duffy|Lynch|Flanagan|Kavanagh|Healy|Nolan|Dunne|"
     "Fitzgerald|Cullen|Moran|Hegarty",
     ""},
    {"ulster",
     "Armstrong|Johnston|Patterson|Gilmore|Hamill|Magill|Millar|Shields|Boyd|Orr|Crawford|Beattie|Montgomery|"
     "McCartney|Adair|Lyttle|Semple|McAuley",
     ""},
    {"caribbean",
     "Campbell|Brown|Thompson|Clarke|Grant|Reid|Francis|Bailey|Gordon|Lawrence|Henry|Hylton|Whyte|Powell|"
     "Dixon|"
     "Samuels|Mitchell|Walcott|Baptiste|Charles|Joseph|Phillip|McFarlane|Lindo|Barrett|Ricketts|Stennett|"
     "Daley|"
     "Spence|Wint",
     ""},
    {"trinidad",
     "Ramdass|Persad|Maharaj|Mohammed|Rampersad|Boodram|Sookram|Sealy|Jemmott|Pierre|Theobald|Cyrus|Noel|"
     "Guerra|"
     "De Silva|Romain|Alleyne|Toussaint",
     ""},

    // Western Europe
    {"french",
     "Moreau|Girard|Bonnet|Dupont|Fontaine|Rousseau|Vincent|Leroy|Garnier|Chevalier|Faure|Mercier|Blanchard|"
     "Gauthier|Perrin|Morel|Renaud|Barbier|Marchand|Brunet|Lemoine|Picard|Roussel|Aubert|Delorme|Benoit|"
     "Lacroix|"
     "Masson|Hébert|Bénard|Ménard|Daguerre|Camara|Traoré|Diarra|Ndiaye",
     ""},
    {"belgian", "Van ", "Acker|Damme|Hove|Laere|Hecke|Dyck|Looy|Houtte"},
    {"belgian", "De ", "Smet|Backer|Bock|Wilde|Clercq|Coninck|Meyer"},
    {"belgian",
     "Peeters|Janssens|Maes|Willems|Claes|Goossens|Wouters|Vermeulen|Verstraete|Hermans|Michiels|Lemmens|"
     "Pauwels|"
     "Segers|Claeys|Verhaegen|Leclercq|Lejeune|Renard|Collard|Delvaux|Wauters|Dumont|Lambrecht",
     ""},
    {"dutch", "Van ", "Leeuwen|Beek|Dam|Wijk|Vliet|Houten|Rijn|Loon|Eck|Dongen"},
    {"dutch", "Van der ", "Meer|Veen|Linden|Heijden|Wal|Laan|Sluis|Zande"},
    {"dutch", "Van den ", "Berg|Bosch|Heuvel|Broek|Hoek"},
    {"dutch", "De ", "Vries|Boer|Groot|Graaf|Wit|Haan|Ruiter|Bruin|Kok|Lange"},
    {"dutch",
     "Jansen|Bakker|Visser|Smit|Mulder|Meijer|Dekker|Brouwer|Hoekstra|Kuipers|Verbeek|Kramer|Bosman|Schouten|"
     "Hendriks|Prins|Postma|Koster|Wiersma|Dijkstra|Veenstra|Mol|Verhoeven|Timmer",
     ""},
    {"german", "Berg|Brand|Hart|Hof|Kling|Lind|Rein|Roth|Stein|Wald|Wolf|Brück|Eck|Kohl",
     "mann|er|ner|feld|meier|bach"},
    {"german",
     "Schäfer|Krüger|Köhler|Vogt|Fuchs|Jäger|Sommer|Kessler|Sattler|Ackermann|Busch|Lorenz|Seidel|Kraus|"
     "Ziegler|"
     "Böhm|Haas|Engel|Möller|Pohl|Thiel|Kühn|Franke|Voigt|Albrecht|Scholz",
     ""},
    {"austrian",
     "Gruber|Huber|Bauer|Pichler|Moser|Leitner|Eder|Winkler|Reiter|Mayr|Brunner|Wimmer|Egger|Lechner|Aigner|"
     "Strobl|"
     "Pölzl|Hinterberger|Wallner|Auer|Steinbauer|Kofler|Stadler|Ortner|Posch|Pirker|Rauscher|Holzer",
     ""},
    {"swiss",
     "Müller|Meier|Keller|Baumann|Frei|Gerber|Zbinden|Sutter|Vogel|Wyss|Kälin|Zürcher|Rochat|Favre|Bonvin|"
     "Cattaneo|"
     "Bernasconi|Rossier|Jaquet|Imhof|Fässler|Lüthi|Bühler|Stucki|Marti|Hürlimann|Tanner|Zaugg",
     ""},
    {"liechtenstein",
     "Büchel|Frick|Hasler|Beck|Ospelt|Marxer|Kaiser|Wohlwend|Gassner|Batliner|Negele|Nigg|Risch|Ritter|"
     "Kieber|Sele|"
     "Wanger|Matt|Oehri|Eberle|Kindle|Quaderer|Schädler",
     ""},
    {"luxembourg",
     "Schmit|Weber|Wagner|Thill|Schroeder|Reuter|Klein|Kieffer|Majerus|Feller|Kremer|Steffen|Braun|Kayser|"
     "Wirtz|"
     "Peiffer|Jacoby|Theis|Molitor|Bettendorf|Ries|Goedert|Faber|Hoffmann|Muller|Lentz|Welter|Reding",
     ""},

    // Southern Europe
    {"italian", "Ross|Ferr|Gall|Sant|Bert|Mazz|Nard|Grass|Bell|Lup|Fior|Cap|Mor|Bald|Giann|Marc|Pier",
     "i|etti|ini|elli|oni|ucci"},
    {"italian",
     "Esposito|Romano|Colombo|Ricci|Greco|Bruno|Conti|De "
     "Luca|Giordano|Mancini|Lombardi|Barbieri|Fontana|Caruso|"
     "Ferraro|Rinaldi|Leone|Longo|Gentile|Vitale|Serra|Coppola|De Santis|Parisi|Villa|Fabbri",
     ""},
    {"sammarinese",
     "Gasperoni|Valentini|Muccioli|Zonzini|Casadei|Ceccoli|Michelotti|Mularoni|Giardi|Ugolini|Matteoni|Guidi|"
     "Cecchetti|Gualtieri|Righi|Stefanelli|Benedettini|Gatti|Crescentini|Bollini",
     ""},
    {"maltese",
     "Borg|Camilleri|Vella|Farrugia|Zammit|Galea|Micallef|Grech|Attard|Spiteri|Azzopardi|Agius|Pace|Sammut|"
     "Cassar|"
     "Debono|Caruana|Schembri|Abela|Fenech|Bonello|Xuereb|Buttigieg|Ellul|Cutajar|Scicluna|Muscat|Briffa|"
     "Gauci|Psaila",
     ""},
    {"spanish",
     "Fernánd|Gonzál|Rodrígu|Martín|Lóp|Sánch|Pér|Góm|Hernánd|Álvar|Ramír|Jimén|Suár|Domíngu|Vázqu|Benít",
     "ez"},
    {"spanish",
     "Moreno|Navarro|Romero|Serrano|Molina|Ortega|Delgado|Castro|Rubio|Medina|Garrido|Cortés|Iglesias|"
     "Cabrera|"
     "Vidal|Campos|Vega|Fuentes|Carrasco|Herrera|Montero|Soler|Pascual|Aguirre|Arrieta|Urrutia|Salgado|"
     "Blanco|"
     "Prieto|Lozano",
     ""},
    {"catalan",
     "Puig|Vila|Pujol|Font|Serra|Ferrer|Roca|Camps|Bosch|Riba|Sala|Mas|Jordana|Escura|Pons|Cases|Moreira|"
     "Bernaus|"
     "Ayala|Rodrigues|Fernandes|Casal|Sansa|Martí|Vendrell|Rovira|Gispert|Torné",
     ""},
    {"portuguese",
     "Silva|Santos|Ferreira|Pereira|Oliveira|Costa|Rodrigues|Martins|Sousa|Fernandes|Gomes|Lopes|Marques|"
     "Alves|"
     "Almeida|Ribeiro|Pinto|Carvalho|Teixeira|Moreira|Correia|Mendes|Nunes|Soares|Vieira|Monteiro|Cardoso|"
     "Rocha|"
     "Neves|Coelho|Cunha|Pires|Azevedo|Barros|Tavares|Valente",
     ""},
    {"greek", "Papad|Georgi|Nikol|Vasil|Dimitr|Stavr|Panag|Christ|Theodor|Konst", "opoulos"},
    {"greek", "Manol|Vlach|Kost|Michal|Giann|Pavl|Andrian|Stel|Mar", "akis"},
    {"greek", "Charalamb|Savv|Ioann|Kyriak|Prodrom|Lazar|Kalaitz|Chatz|Tsol", "idis"},
    {"cypriot", "Georgi|Christ|Nikola|Ioann|Konstantin|Andre|Charalamb|Theodor|Panagi|Kyriak", "ou"},
    {"turkish", "Kara|Ak|Öz|Demir|Er|Gül|Ay", "tas|dag|can|soy|kan"},
    {"turkish",
     "Yilmaz|Kaya|Demir|Celik|Sahin|Yildiz|Aydin|Arslan|Dogan|Kilic|Aslan|Cetin|Koc|Kurt|Özdemir|Erdem|Tekin|"
     "Günes|Polat|Korkmaz|Ünal|Bulut|Güler|Keskin|Uysal|Akgül",
     ""},

    // Central and Eastern Europe
    {"slovak",
     "Hudák|Kováčik|Pavlík|Mačák|Baláž|Šimko|Čobrda|Jurčo|Hrdina|Lacko|Ferenčík|Tomčík|Kollár|Slančík|Vrábel|"
     "Ďurčo|"
     "Krajčír|Mikuš|Bednár|Uhrin|Dobiaš|Klimko|Janovič|Greguš|Hronec|Demeter",
     ""},
    {"polish",
     "Kowal|Zawad|Jablon|Grabow|Wisniew|Laskow|Malinow|Pawlow|Dabrow|Sikor|Zielin|Tomaszew|Borow|Lipin",
     "ski"},
    {"polish",
     "Nowak|Kowalczyk|Krawczyk|Wozniak|Mazur|Kaczmarek|Sobczak|Wróbel|Pietrzak|Duda|Zajac|Sowa|Kubiak|"
     "Górecki|"
     "Baran|Czarnecki|Michalak|Szewczyk|Adamczyk|Kurek|Ostrowski|Pawlak|Wójcik|Walczak|Glowacki|Kasprzak",
     ""},
    {"hungarian",
     "Kovács|Szabó|Horváth|Tóth|Nagy|Varga|Kiss|Molnár|Balogh|Farkas|Lakatos|Papp|Takács|Juhász|Mészáros|"
     "Simon|"
     "Fekete|Szilágyi|Török|Fehér|Bíró|Veres|Kocsis|Bognár|Halász|Orosz|Pintér|Sipos|Antal|Hegedüs|Fodor",
     ""},
    {"slovene",
     "Novak|Horvat|Krajnc|Zupančič|Potočnik|Kovačič|Mlakar|Kos|Vidmar|Golob|Turk|Kralj|Zupan|Hribar|Kavčič|"
     "Rozman|"
     "Žagar|Kolar|Pečnik|Bizjak|Jereb|Logar|Podobnik|Zorman|Rupnik|Kokol",
     ""},
    {"croatian",
     "Horvat|Babič|Kovačevič|Marič|Jurič|Novak|Kneževič|Periš|Grgič|Tomaš|Pavič|Matič|Radič|Šarič|Lovrič|"
     "Perkovič|"
     "Blaževič|Mikulič|Jurkovič|Vidovič|Klarič|Bašič|Župan|Rukavina|Barišič|Petrač|Zubčič",
     ""},
    {"serbian",
     "Petrov|Jovanov|Markov|Nikol|Stojanov|Lazarev|Radovanov|Vukov|Sim|Popov|Pavlov|Tom|Il|Kost|Živkov|Radul",
     "ič"},
    {"serbian", "Vujošev|Bulatov|Lekov|Brajov|Radonj", "ič"},
    {"bosnian", "Hodž|Hadž|Beg|Muj|Del|Avd|Kurt", "ič"},
    {"bosnian", "Hasan|Omer|Mehmed|Sulejman|Ramadan|Halil|Mustaf|Ahmet|Salih", "ovič"},
    {"macedonian", "Petr|Stojan|Trajk|Nikol|Dimitr|Angel|Jovan|Rist|Mitr|Ilij|Zdravk|Naum", "ovski"},
    {"macedonian", "Blaževski|Stojkovski|Mitreski|Grozdanoski|Todorovski|Micevski", ""},
    {"bulgarian",
     "Petr|Ivan|Dimitr|Stojan|Todor|Nikol|Jordan|Christ|Angel|Bojan|Lazar|Kiril|Marin|Pavl|Cvetan", "ov"},
    {"bulgarian", "Georgiev|Kolev|Genčev|Manolev|Vasilev|Slavčev", ""},
    {"romanian",
     "Popesc|Ionesc|Dumitresc|Georgesc|Marinesc|Stanesc|Vasilesc|Radulesc|Mihailesc|Nicolesc|Petresc|"
     "Andreesc|Constantinesc",
     "u"},
    {"romanian",
     "Munteanu|Ciobanu|Dobre|Ungureanu|Stoica|Lungu|Rusu|Moldovan|Florea|Cojocaru|Sandu|Tudor|Barbu|Lazar|"
     "Matei|"
     "Neagu|Voicu|Ardeleanu|Olteanu|Mocanu|Enache|Dragomir",
     ""},
    {"moldovan",
     "Rebeja|Cebotari|Bugaiov|Frunza|Golban|Josan|Turcanu|Catinsus|Savinov|Guzun|Ursu|Cojusea|Pascenco", ""},
    {"russian", "Smirn|Sokol|Volk|Orl|Bel|Moroz|Jegor|Karp|Tichon|Šarap|Žuk|Kuzněc|Lapt|Ryb|Fedot|Grom",
     "ov"},
    {"russian", "Ščuk|Kalin|Ilj|Fom|Lapš|Puškar|Zimar", "in"},
    {"russian",
     "Zajcev|Lebeděv|Koroljov|Solovjov|Vorobjov|Jakovlev|Nikitin|Denisov|Golubev|Šestakov|Aksjonov|Loginov",
     ""},
    {"ukrainian", "Koval|Bondar|Tkač|Moroz|Lys|Pavl|Marč|Hryc|Savč|Lev|Dac", "enko"},
    {"ukrainian", "Kravč|Polišč|Melnyč|Stefan|Demč|Kost", "uk"},
    {"ukrainian", "Bojko|Hrycaj|Olijnyk|Sydorčuk|Horobec|Lytvyn|Zinčuk|Palamarčuk", ""},
    {"belarusian",
     "Lukaševič|Šumilin|Kalačov|Žavnerovič|Kuzmič|Tarasevič|Hurynovič|Zubovič|Karpovič|Lavrinovič|Sačuk|"
     "Naumov|"
     "Cyhankov|Bachar|Kašurin|Astapenka|Radkevič|Lazuk|Miklaševič",
     ""},
    {"kazakh",
     "Žumabekov|Nurmagambetov|Abdrachmanov|Serikov|Kasymov|Tuleubajev|Ospanov|Ajdarov|Kenžebajev|Sadykov|"
     "Musin|"
     "Karimov|Jeskendirov|Žaksylykov|Kulbajev|Chasanov|Sarsenov|Tokpajev|Berdibekov",
     ""},
    {"azeri", "Mamed|Gusejn|Gasan|Kerim|Ismajl|Ibragim|Abbas|Kurban|Sultan|Rustam|Nazar", "ov"},
    {"azeri",
     "Alijev|Gulijev|Rzajev|Velijev|Nabijev|Musajev|Sadychov|Bagirov|Džafarov|Tagizade|Mirzojev|Ahmedov", ""},
    {"armenian",
     "Petros|Sarkis|Hakob|Grigor|Vardan|Karapet|Manuk|Arutjun|Ovanes|Gevorg|Ambarcum|Tigran|Avetis|Minas|"
     "Martiros",
     "jan"},
    {"georgian", "Kapana|Beri|Abaši|Gogobe|Lorkipani|Tava|Čachi|Kuči", "dze"},
    {"georgian", "Gela|Mamula|Džava|Gogi|Kipi|Tedo|Bera|Mchedli", "švili"},
    {"georgian", "Cereteli|Kacharava|Sanaja|Gabunia|Ašordia|Džikia|Gegečkori", ""},
    {"albanian",
     "Shehu|Krasniqi|Berisha|Gashi|Hysaj|Lleshi|Dushku|Basha|Kola|Marku|Gjoka|Cani|Duka|Mema|Tafa|Zeqiri|"
     "Bajrami|"
     "Kryeziu|Lika|Peci|Dervishi|Gjini|Hoxhaj|Muca|Sula|Tahiri|Veliu|Xhafa",
     ""},
    {"lithuanian", "Kazl|Petr|Jank|Žuk|Paul|Vasili|Juod|Grib", "auskas"},
    {"lithuanian", "Jon|Adom|Petr|Stas", "aitis"},
    {"lithuanian",
     "Butkus|Rimkus|Stankevičius|Navickas|Urbonas|Mockus|Kairys|Šimkus|Grigas|Valančius|Barkus|Malinauskas|"
     "Kvedaras",
     ""},
    {"latvian", "Berz|Kaln|Liep|Krum|Zar|Ozol|Klav|Strazd|Auz|Saul", "ins"},
    {"latvian",
     "Ozols|Jansons|Vitols|Lacis|Eglitis|Balodis|Petersons|Kalejs|Vilks|Grinbergs|Rozitis|Freimanis|"
     "Zvirbulis|"
     "Dambis|Skujins",
     ""},
    {"estonian",
     "Tamm|Saar|Sepp|Mägi|Kask|Kukk|Rebane|Ilves|Pärn|Koppel|Oja|Lepp|Kuusk|Karu|Mets|Vaher|Laur|Kivi|Raud|"
     "Lill|"
     "Saks|Tamme|Rand|Kallas|Jürgens|Teder|Vaino",
     ""},

    // The North
    {"finnish", "Virta|Niemi|Mäki|Salo|Lahti|Koski|Heikki|Korho|Laakso|Järvi|Lehti|Kivi|Rauta|Hiltu|Paavo",
     "nen"},
    {"finnish",
     "Kallio|Aalto|Rinne|Lehto|Hakala|Jokela|Mattila|Kuusela|Rantala|Peltola|Honkavaara|Hyvärinen|Väisänen",
     ""},
    {"danish", "Jen|Niel|Han|Peder|Ander|Lar|Rasmus|Kristen|Mad|Ol|Thom|Poul|Knud|Morten|Jakob", "sen"},
    {"danish",
     "Holm|Lund|Dahl|Bech|Krogh|Skov|Bang|Vestergaard|Lindholm|Kjaer|Friis|Brandt|Lauridsen|Kvist|Damgaard",
     ""},
    {"norwegian", "Sol|Ny|Hov|Skog|Lund|Fjell|Vik|Haug|Berg", "berg|land|heim|stad|dal"},
    {"norwegian",
     "Haugen|Strand|Bakken|Dahl|Lie|Moen|Eide|Hagen|Aas|Lunde|Nygaard|Brekke|Tveit|Ronning|Myhre|Kvam|"
     "Johnsen|"
     "Berntsen|Halvorsen|Iversen",
     ""},
    {"swedish", "Lind|Berg|Ek|Sjö|Holm|Ström|Dahl|Fors|Sand|Hög|Nord|Sund|Björk|Blom|Lund",
     "berg|ström|qvist|gren|lund|holm|dahl|man"},
    {"swedish", "Ander|Johan|Karl|Nil|Lar|Erik|Per|Sven|Gustav|Olof|Magnu|Jon", "sson"},
    {"icelandic", "Gunnar|Sigurd|Einar|Ólaf|Jón|Thór|Kristján|Björn|Arnar|Ragnar|Stefán|Hauk|Eirík", "sson"},
    {"faroese", "Joen|Jacob|Poul|Ol|Peter|Johannes|Mikkel|Daniel|Benjamin|Justinus|Elia|Simon|Hans", "sen"},
    {"faroese", "Dam|Lamhauge|Midjord|Hojgaard|Askham|Hvidbro", ""},

    // The Americas
    {"brazilian",
     "Edinho|Zezinho|Marcinho|Julinho|Toninho|Tiquinho|Betinho|Nildo|Fabiano|Leandro|Wellington|Rogério|"
     "Márcio|"
     "Cléber|Wanderley|Reinaldo|Givanildo|Valdir|Juvenal|Zé Carlos|Zé "
     "Maria|Baiano|Gaúcho|Amaral|Dorival|Adílson|"
     "Claudinho|Rubens|Wagner|Everaldo|Odair|Edvaldo|Railson|Nivaldo|Osmar|Valter",
     ""},
    {"argentine",
     "Acosta|Benítez|Sosa|Ledesma|Ojeda|Quiroga|Villalba|Paz|Cabral|Funes|Godoy|Ibarra|Luna|Miranda|Olmedo|"
     "Ponce|"
     "Roldán|Toledo|Vera|Zárate|Bustos|Cáceres|Giménez|Lucero|Peralta|Coria|Barrios|Arce",
     ""},
    {"uruguayan",
     "Olivera|Píriz|Techera|Correa|Méndez|Sansone|Larrosa|Pintos|Viera|Castromán|Echenique|Barboza|Ferreyra|"
     "Lemos|"
     "Amaro|Bentos|Curbelo|Machado|Sena|Goyeneche",
     ""},
    {"paraguayan",
     "Cáceres|Villalba|Ayala|Ortiz|Franco|Aquino|Báez|Duarte|Britez|Insfrán|Ovelar|Riveros|Samaniego|Torales|"
     "Amarilla|Ocampos|Zárate|Rolón|Vera|Giménez",
     ""},
    {"ecuadorian",
     "Mendoza|Caicedo|Valencia|Tenorio|Ayoví|Espinoza|Castillo|Guerrón|Chalá|Cevallos|Vásquez|Mina|Arroyo|"
     "Corozo|"
     "Borja|Lastra|Quiroz|Hurtado|Angulo|Nazareno|Bone|Plata|Perlaza",
     ""},
    {"colombian",
     "Córdoba|Rentería|Palacios|Mosquera|Zapata|Perea|Restrepo|Arango|Marulanda|Giraldo|Ospina|Bedoya|"
     "Hurtado|Mena|"
     "Murillo|Quintero|Salazar|Uribe|Cardona|Henao|Gaviria|Echeverri|Agudelo|Montoya|Betancur",
     ""},
    {"venezuelan",
     "Rondón|Vizcarrondo|Rey|Rojas|Páez|Guerra|Urdaneta|Figueroa|Bracho|Maldonado|Chacón|Ramos|Zambrano|"
     "Villegas|"
     "Contreras|Lucena|Arismendi|Sifontes|Noriega|Tovar|Parra",
     ""},
    {"chilean",
     "Rojas|Soto|Contreras|Sepúlveda|Morales|Fuentes|Valenzuela|Araya|Tapia|Reyes|Orellana|Vergara|Figueroa|"
     "Cornejo|"
     "Jara|Salas|Olivares|Pizarro|Cárdenas|Bravo|Henríquez|Riquelme|Astudillo|Jofré|Sanhueza|Navarrete|"
     "Poblete",
     ""},
    {"mexican",
     "García|Flores|Cruz|Reyes|Morales|Ortiz|Gutiérrez|Chávez|Ramos|Ruiz|Aguilar|Castillo|Vargas|Juárez|"
     "Villalobos|"
     "Zavala|Arellano|Cervantes|Espinosa|Guzmán|Salinas|Olvera|Padilla|Rangel|Sandoval|Trejo|Valdez|Zamora",
     ""},
    {"costarican",
     "Solís|Mora|Rojas|Araya|Chaves|Alvarado|Quesada|Sequeira|Fonseca|Brenes|Madrigal|Monge|Arias|Centeno|"
     "Myrie|"
     "Barquero|Villalobos|Cubero|Calderón|Sibaja|Bolívar|Granados|Zeledón",
     ""},

    // Asia and the Middle East
    {"japanese", "Yama|Naka|Mori|Ishi|Taka|Kawa|Fuji|Hoshi|Kita|Matsu|Hira|Oka|Sugi|Miya",
     "moto|mura|da|shita|zawa|hara|kawa|oka|no|gawa|uchi"},
    {"korean", "Kim |Lee |Park |Choi |Jung |Kang |Cho |Yoon |Jang |Lim |Han |Shin |Seo |Kwon |Hwang |Song ",
     "Min-ho|Dong-wook|Sung-jin|Jae-won|Young-soo|Hyun-woo|Ji-hoon|Sang-chul|Tae-yong|Jin-woo|Seung-min|Woo-"
     "jin|"
     "Chang-ho"},
    {"chinese", "Li |Wang |Zhang |Liu |Chen |Yang |Zhao |Huang |Zhou |Wu |Xu |Sun |Ma |Zhu |Hu |Guo ",
     "Hao|Lei|Tao|Jun|Peng|Jianfeng|Xiaodong|Haoran|Wenjie|Zhiqiang|Yonghua|Bin|Chao|Dongsheng"},
    {"persian",
     "Reza|Hossein|Mohammad|Ahmad|Jafar|Rahim|Hashem|Morad|Sadegh|Ghasem|Kazem|Heydar|Asad|Taher|Soltan|Amir|"
     "Mirza",
     "i|ian|zadeh|pour|nejad"},
    {"iraqi", "Ali |Ahmed |Haidar |Mustafa |Ammar |Salam |Qusay |Hamza |Omar |Saad ",
     "Hussein|Abbas|Karim|Jassim|Hashim|Mahdi|Kadhim|Salih|Radhi|Shakir|Farhan|Jabbar"},
    {"saudi", "Al-",
     "Qahtani|Dosari|Otaibi|Harbi|Ghamdi|Shehri|Zahrani|Mutairi|Shammari|Subaie|Yami|Malki|Bishi|Hazzazi"},
    {"kuwaiti", "Al-",
     "Enezi|Rashidi|Ajmi|Hajri|Khaldi|Kandari|Fadhli|Azmi|Mutawa|Buloushi|Hamad|Mutairi|Shemmari|Dhafiri"},
    {"hebrew", "Ben-", "David|Shimon|Ami|Ari|Zvi|Moshe|Yosef|Nun|Dor|Hur"},
    {"hebrew",
     "Cohen|Levi|Mizrahi|Peretz|Biton|Dahan|Friedman|Avraham|Ohana|Katz|Azoulay|Malka|Amar|Shapira|Golan|"
     "Barak|"
     "Shalom|Elbaz|Tal|Harari|Segal|Gabay|Ashkenazi|Zohar|Nachmias|Sabag",
     ""},

    // Africa
    {"egyptian",
     "Hassan|Abdel Aziz|El "
     "Sayed|Mostafa|Soliman|Gomaa|Fathy|Shawky|Ibrahim|Hamdy|Ashour|Said|Zaki|Mansour|Abdallah|"
     "Farouk|Ragab|Shehata|El Masry|Hegazy|Osman|Moawad|Tawfik|Hosny|Nour|Kamal",
     ""},
    {"tunisian",
     "Trabelsi|Ben Salah|Gharbi|Chaouachi|Jebali|Mejri|Hamrouni|Khalfallah|Dridi|Sassi|Haddad|Mathlouthi|Ben "
     "Amor|"
     "Zouari|Guesmi|Ayari|Baccouche|Saidi|Ferjani|Chebbi|Bouazzi|Nefzi|Jlassi|Mahjoubi",
     ""},
    {"moroccan",
     "El Amrani|Benjelloun|Alaoui|Bennani|Tazi|El Idrissi|Berrada|Chraibi|Lahlou|Ouazzani|Fassi|Zerouali|"
     "El Khattabi|Naciri|Sebti|Kettani|Haddioui|Bouzid|Mansouri|Rahmouni|Benkirane|Ziani|Aboubakr|Tahiri",
     ""},
    {"nigerian", "Ade|Ola|Akin|Ayo", "bayo|yemi|wale|tunde|kunle|dele"},
    {"nigerian",
     "Okafor|Okonkwo|Eze|Nwosu|Okeke|Chukwu|Obi|Ibekwe|Nnamdi|Ezeani|Ugwu|Okoro|Amadi|Onyeka|Ogbonna|Uzoma|"
     "Ikenna|"
     "Egwu",
     ""},
    {"senegalese",
     "Diop|Ndiaye|Fall|Sow|Diallo|Gueye|Faye|Sarr|Mbaye|Cisse|Seck|Thiam|Ba|Diagne|Sy|Niang|Kane|Camara|"
     "Toure|Ndour|"
     "Sene|Dieng|Wade|Kouyate",
     ""},
    {"cameroonian",
     "Mbarga|Ndjeng|Essomba|Abanda|Onana|Ngono|Atangana|Manga|Ebanda|Njoya|Fotso|Kamga|Tchoupo|Owona|Ndzana|"
     "Bekono|"
     "Nguemo|Djomo|Mbida|Nlend|Eboa|Mvondo|Zambo|Ayissi|Nkodo|Belinga|Bidoung",
     ""},
    {"southafrican",
     "Dlamini|Nkosi|Ndlovu|Mahlangu|Sithole|Mthembu|Ngubane|Mabena|Molefe|Botha|Van Wyk|De "
     "Villiers|Pretorius|"
     "Fourie|Smit|Jacobs|Petersen|Hendricks|Adams|Cupido|Khoza|Masilela|Mokwena|Shabangu|Zwane|Maseko",
     ""},
    {"zimbabwean",
     "Moyo|Ncube|Sibanda|Dube|Mpofu|Nyathi|Mutasa|Chiweshe|Marufu|Chigumba|Mhlanga|Gumbo|Mlambo|Tshuma|"
     "Mushonga|"
     "Chimedza|Karuru|Nyandoro|Zvasiya|Mudzingwa|Chari|Mabhena|Gwaze|Takawira",
     ""},
};

// Which name tables a team draws from, by its file stem. Several regions mix
// in the proportion of their table sizes.
struct Style {
    // File stem of a team, compared exactly with the stem passed to NameInventor::eleven.
    std::string_view stem;
    // Regions are merged in the order listed here. When two regions make the same name, the
    // candidate from the earlier region is kept, together with its head and tail.
    std::string_view regions;  // separated by '|'
};

// eleven scans the whole array and keeps the last entry with a matching stem. Each stem appears
// once here. A stem missing from this list makes eleven throw, so every invented team and
// "neutral" need an entry.
constexpr Style kStyles[] = {
    {"andorra", "catalan|spanish"},
    {"armenia", "armenian"},
    {"finland", "finnish"},
    {"macedonia", "macedonian"},
    {"netherlands", "dutch"},
    {"romania", "romanian"},
    {"albania", "albanian"},
    {"denmark", "danish"},
    {"georgia", "georgian"},
    {"kazakhstan", "kazakh"},
    {"greece", "greek"},
    {"turkey", "turkish"},
    {"ukraine", "ukrainian"},
    {"estonia", "estonian"},
    {"liecht", "liechtenstein"},
    {"latvia", "latvian"},
    {"luxembourg", "luxembourg"},
    {"portugal", "portuguese"},
    {"russia", "russian"},
    {"slovakia", "slovak"},
    {"faorene", "faroese"},
    {"france", "french"},
    {"ireland", "irish"},
    {"israel", "hebrew"},
    {"cyprus", "cypriot|greek"},
    {"switzerland", "swiss"},
    {"belarus", "belarusian|russian"},
    {"italy", "italian"},
    {"moldova", "moldovan|romanian"},
    {"norway", "norwegian"},
    {"scotland", "scottish"},
    {"slovenia", "slovene"},
    {"england", "english"},
    {"azerbaj", "azeri"},
    {"poland", "polish"},
    {"austria", "austrian"},
    {"nireland", "ulster|irish"},
    {"wales", "welsh"},
    {"belgium", "belgian"},
    {"bosnia", "bosnian"},
    {"lithuania", "lithuanian"},
    {"smarino", "sammarinese|italian"},
    {"serbia", "serbian"},
    {"spain", "spanish"},
    {"bulgaria", "bulgarian"},
    {"croatia", "croatian"},
    {"iceland", "icelandic"},
    {"hungary", "hungarian"},
    {"malta", "maltese"},
    {"sweden", "swedish"},
    {"germany", "german"},
    {"brazil", "brazilian"},
    {"argentina", "argentine|spanish|italian"},
    {"nigeria", "nigerian"},
    {"senegal", "senegalese"},
    {"japan", "japanese"},
    {"korea", "korean"},
    {"cameroon", "cameroonian"},
    {"australia", "australian|english"},
    {"uruguay", "uruguayan|spanish"},
    {"paraguay", "paraguayan|spanish"},
    {"ecuador", "ecuadorian|spanish"},
    {"colombia", "colombian|spanish"},
    {"venezuela", "venezuelan|spanish"},
    {"chile", "chilean|spanish"},
    {"mexico", "mexican|spanish"},
    {"usamax", "american|english"},
    {"costarica", "costarican|spanish"},
    {"jamajca", "caribbean"},
    {"trinidad", "trinidad|caribbean"},
    {"canada", "canadian|english|scottish"},
    {"saudi", "saudi"},
    {"china", "chinese"},
    {"iran", "persian"},
    {"iraq", "iraqi"},
    {"kuwait", "kuwaiti"},
    {"safrica", "southafrican"},
    {"egypt", "egyptian"},
    {"tunisia", "tunisian"},
    {"morocco", "moroccan"},
    {"zimbabwe", "zimbabwean"},
    // A side of no particular country: a European mixture.
    {"neutral", "english|german|italian|spanish|french|dutch|swedish|polish|portuguese"},
};

// Joined names that happen to be well-known players are never handed out.
constexpr std::string_view kAvoided[] = {"Li Tie", "Li Wei", "Bassim Abbas", "Karrar Jassim", "Steinmeier"};

// Names longer than this would not fit the line-up columns.
constexpr std::size_t kLongestName = 15;

// Splits at every '|' without trimming or dropping empty words: "a|b" gives {"a","b"}, "" gives
// {""}, and "a||b" would give an empty middle word. The views point into text, which here is
// always one of the constexpr tables.
std::vector<std::string_view> split(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (true) {
        // Searching from start; when no bar remains, npos makes the last word run to the end of
        // text.
        const std::size_t bar = text.find('|', start);
        words.push_back(
            text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        // Stopping only after the push keeps the final word, even an empty one, so an empty tails
        // field still yields one tail.
        if (bar == std::string_view::npos) break;
        // Skipping the bar itself; a trailing bar would leave start at text.size() and produce one
        // empty last word.
        start = bar + 1;
    }
    return words;
}

// Lowers byte by byte and is only used to compare a head with a tail.
std::string lowered(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char keeps bytes of accented letters away from negative values, which
    // std::tolower does not accept.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// One name a region's rows can make, with the parts it was joined from.
struct Candidate {
    // The joined name as it is handed out. It is also the only key used for duplicate checks in
    // the merged pool, on the side and in used_.
    std::string name;
    // Also empty for whole names, so such candidates never count towards fitsSide's head rule.
    std::string head;  // empty when the part is shared by the whole row ("Mc", "-ski")
    // Set only for a non-empty tail in a row with more than one tail, so a shared suffix such as
    // "ez" or "sson" never limits a side.
    std::string tail;
    // True for any head ending in a space. That covers "Kim " and "Ali " but also "Van " and "De
    // ", and fitsSide then swaps its head and tail limits.
    bool givenName = false;  // "Kim Min-ho": the tail is a given name
};

// Every name a region's rows can make, in table order.
std::vector<Candidate> regionPool(std::string_view region) {
    // Rebuilt on every call; nothing is cached between teams.
    std::vector<Candidate> pool;
    for (const NameRow& row : kNameRows) {
        // Rows of other regions are skipped, so a region spread over several rows gets all their
        // names in row order.
        if (row.region != region) continue;
        const std::vector<std::string_view> heads = split(row.heads);
        const std::vector<std::string_view> tails = split(row.tails);
        for (std::string_view head : heads) {
            for (std::string_view tail : tails) {
                // "Bergberg", "Hofer"+"feld": a doubled joint reads as a typo.
                if (!tail.empty() && lowered(head) == lowered(tail)) continue;
                // This check compares the letters at the joint case-sensitively, so "Hart"+"ton"
                // is dropped. "Berg"+"berg" differs in case here and is caught by the lowered
                // check above.
                if (!tail.empty() && !head.empty() && head.back() == tail.front()) continue;
                std::string name = std::string(head) + std::string(tail);
                // Length is taken with characterCount rather than name.size(), and anything above
                // kLongestName, 15, is dropped.
                if (characterCount(name) > kLongestName) continue;
                // The avoided list is matched exactly and case-sensitively against the joined
                // name.
                if (std::find(std::begin(kAvoided), std::end(kAvoided), name) != std::end(kAvoided)) continue;
                // The parts start empty and are filled below only where the row really varies in
                // that part.
                Candidate candidate{std::move(name), {}, {}, !head.empty() && head.back() == ' '};
                // Example: in the English row of twelve heads and six tails, "Langley" keeps head
                // "Lang" and tail "ley". In the Scottish "Mc" row, which has one head, only the
                // tail "Gregor" is kept.
                if (!tail.empty() && heads.size() > 1) candidate.head = head;
                if (!tail.empty() && tails.size() > 1) candidate.tail = tail;
                pool.push_back(std::move(candidate));
            }
        }
    }
    // Throws when the region has no rows or every combination was filtered out. This also means
    // eleven never works on an empty pool, so its pool.size() - 1 cannot wrap.
    if (pool.empty()) throw std::logic_error("no names for the region " + std::string(region));
    return pool;
}

// Within one side a joined part may not repeat too often: "Langton" and
// "Langfield", or two players called Min-ho, would look machine-made.
bool fitsSide(const Candidate& candidate, const std::vector<Candidate>& side) {
    // These count the side members that already share the candidate's head and tail. An empty part
    // is never counted, because the candidate's own empty part skips the test.
    int sameHead = 0;
    int sameTail = 0;
    for (const Candidate& other : side) {
        // A name already on the side is refused outright, whatever the limits.
        if (other.name == candidate.name) return false;
        if (!candidate.head.empty() && other.head == candidate.head) ++sameHead;
        if (!candidate.tail.empty() && other.tail == candidate.tail) ++sameTail;
    }
    // The limits are exclusive counts. An ordinary joined name may not repeat its head, and its
    // tail may appear twice in all. For a surname-plus-given-name candidate, the surname may
    // appear twice and each given name once. Example: with "Kim Min-ho" on the side, "Kim Ji-hoon"
    // fits (one Kim, limit 2) but "Lee Min-ho" does not (one Min-ho, limit 1).
    const int headLimit = candidate.givenName ? 2 : 1;  // surnames like Kim may repeat
    const int tailLimit = candidate.givenName ? 1 : 2;
    return sameHead < headLimit && sameTail < tailLimit;
}

}  // namespace

// A view over the constant table, valid for the whole run. main takes its first eleven entries as
// the starting side.
std::span<const SquadPlayer> userSquad() {
    return kUserSquad;
}

// All sixteen squad names go into used_ first, so invented players avoid them while any fresh name
// is left.
NameInventor::NameInventor() {
    for (const SquadPlayer& player : kUserSquad) used_.emplace(player.name);
}

std::vector<std::string> NameInventor::eleven(std::string_view stem) {
    // When no stem matches, the pointer stays null; this is the only failure for an unknown team.
    const Style* style = nullptr;
    for (const Style& candidate : kStyles)
        if (candidate.stem == stem) style = &candidate;
    if (style == nullptr) throw std::runtime_error("no name region for the team file " + std::string(stem));

    std::vector<Candidate> pool;
    // Each region's pool is merged in the order listed and deduplicated by name with a linear
    // scan. For "argentine|spanish|italian", Benítez comes from the argentine whole-name row and
    // the Spanish "Benít"+"ez" is discarded. A larger region keeps more entries, which sets its
    // share of the side.
    for (std::string_view region : split(style->regions)) {
        for (Candidate& candidate : regionPool(region)) {
            // The lambda is evaluated before the move below, so it still sees the candidate's
            // name.
            const auto same = [&](const Candidate& c) { return c.name == candidate.name; };
            if (std::none_of(pool.begin(), pool.end(), same)) pool.push_back(std::move(candidate));
        }
    }

    // Fisher-Yates seeded by the stem; with the teams always asked in table
    // order, every build hands out the same names.
    Random random(stem);
    // i runs from the last index down to 1 and swaps pool[i] with pool[below(i + 1)]. The same
    // stem always gives the same order, and the pool is never empty here, so the unsigned start
    // cannot wrap.
    for (std::size_t i = pool.size() - 1; i > 0; --i)
        std::swap(pool[i], pool[static_cast<std::size_t>(random.below(static_cast<int>(i + 1)))]);

    // Fresh names first; a region run dry shares names with another side,
    // and only then are the variety rules relaxed.
    std::vector<Candidate> side;
    // Pass one walks the shuffled pool and takes names that no earlier side or the user's squad
    // has used and that meet fitsSide's variety limits.
    for (const Candidate& candidate : pool)
        if (side.size() < 11 && !used_.contains(candidate.name) && fitsSide(candidate, side))
            side.push_back(candidate);
    // Pass two lets names from used_ back in but keeps the limits. fitsSide still refuses a name
    // already on this side, so nothing is added twice.
    for (const Candidate& candidate : pool)
        if (side.size() < 11 && fitsSide(candidate, side)) side.push_back(candidate);
    // Pass three ignores the limits and skips only names already picked. Because the merged pool
    // holds each name once, the side reaches eleven whenever the pool has eleven names.
    for (const Candidate& candidate : pool) {
        const auto same = [&](const Candidate& c) { return c.name == candidate.name; };
        if (side.size() < 11 && std::none_of(side.begin(), side.end(), same)) side.push_back(candidate);
    }
    // Only a merged pool of fewer than eleven distinct names reaches this throw.
    if (side.size() < 11) throw std::logic_error("fewer than eleven names for " + std::string(stem));

    std::vector<std::string> names;
    // The names come back in picking order, fresh names first.
    for (const Candidate& candidate : side) {
        // All eleven are recorded, including names that pass two or three reused, so later calls
        // treat every one of them as taken.
        used_.insert(candidate.name);
        names.push_back(candidate.name);
    }
    return names;
}

}  // namespace balvorin::gamefolder
