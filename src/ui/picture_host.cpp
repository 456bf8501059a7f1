#include "ui/picture_host.h"

#include <QImageReader>

namespace balvorin::ui {

bool pictureReadable(const std::string& fullPath) {
    QImageReader reader(QString::fromStdString(fullPath));
    reader.setDecideFormatFromContent(true);
    return reader.canRead();
}

}  // namespace balvorin::ui
