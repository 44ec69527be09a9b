#pragma once

#include "engine/problem.h"

#include <QString>

#include <functional>

class QWidget;

namespace stablematch {

// Saves a view as it is drawn: an SVG drawing when the name ends in ".svg", otherwise a PNG
// picture at twice the view's size, written through the program's safe file writer. title
// and description go into an SVG's metadata.
[[nodiscard]] Expected<void> saveWidgetPicture(QWidget& widget, const QString& fileName, const QString& title,
                                               const QString& description = {});

// Asks for a file name (PNG or SVG) starting from defaultName, then saves the view; a failure
// is reported in a message box titled dialogTitle.
void saveWidgetPictureWithDialog(QWidget& widget, const QString& dialogTitle, const QString& defaultName, const QString& title,
                                 const QString& description = {});
// The same with a view's own way of saving itself (save is given the chosen file name).
void savePictureWithDialog(QWidget& widget, const QString& dialogTitle, const QString& defaultName,
                           const std::function<Expected<void>(const QString&)>& save);

} // namespace stablematch
