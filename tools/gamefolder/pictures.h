// The venue pictures and the two small match icons.
#pragma once

#include <QColor>
#include <QImage>
#include <string_view>
#include <vector>

namespace balvorin::gamefolder {

inline constexpr int kVenueWidth = 200;
inline constexpr int kVenueHeight = 120;
// The match screens' venue box: pictures are painted at the size above and
// trimmed to this one.
inline constexpr int kVenueBoxWidth = 180;
inline constexpr int kVenueBoxHeight = 90;

// A qualification ground on a bright afternoon, its stands in the home
// side's colours (most telling first). The seed varies roof and floodlights.
QImage drawQualificationVenue(std::string_view seed, const std::vector<QColor>& homeColours);

// A finals arena under the lights: an evening sky, a lit roof ring and a
// glowing pitch. The city picks its palette and shape.
QImage drawFinalsVenue(std::string_view city);

QImage drawBallIcon();     // 16 x 16, transparent
QImage drawRedCardIcon();  // 16 x 16, transparent

}  // namespace balvorin::gamefolder
