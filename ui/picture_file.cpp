#include "ui/picture_file.h"

#include "datafile/safe_file.h"

#include <QBuffer>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>

#include <string>

namespace stablematch {

namespace {

// Whether this Qt writes an SVG's title and description as XML text, or puts them in as they
// are given, where a "<" or "&" in a name would break the drawing (Qt 6.4 does the latter).
bool svgEscapesItsText()
{
    static const bool escapes = [] {
        QByteArray content;
        QBuffer buffer(&content);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(1, 1));
        svg.setDescription(QStringLiteral("&"));
        QPainter(&svg).end();
        return content.contains("&amp;");
    }();
    return escapes;
}

// The text as an SVG's title or description holds it: escaped as XML where Qt does not, and
// with the characters XML cannot hold at all (control characters, noncharacters) replaced.
QString svgText(const QString& text)
{
    std::u32string characters = text.toStdU32String();
    for (char32_t& c : characters) {
        const bool allowed = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
                             || (c >= 0x10000 && c <= 0x10FFFF);
        if (!allowed)
            c = 0xFFFD;
    }
    const QString kept = QString::fromStdU32String(characters);
    return svgEscapesItsText() ? kept : kept.toHtmlEscaped();
}

} // namespace

Expected<void> saveWidgetPicture(QWidget& widget, const QString& fileName, const QString& title, const QString& description)
{
    QByteArray content;
    QBuffer buffer(&content);
    buffer.open(QIODevice::WriteOnly);
    if (fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(widget.size());
        svg.setViewBox(widget.rect());
        svg.setTitle(svgText(title));
        svg.setDescription(svgText(description));
        QPainter painter(&svg);
        widget.render(&painter);
    } else {
        // Twice the size, so that the picture stays sharp when shown larger or printed.
        QImage image(widget.size() * 2, QImage::Format_ARGB32);
        image.setDevicePixelRatio(2);
        image.fill(widget.palette().color(QPalette::Window));
        {
            QPainter painter(&image);
            widget.render(&painter);
        }
        if (!image.save(&buffer, "PNG"))
            return fail("Cannot draw " + fileName.toStdString() + ": the PNG writer failed.");
    }
    return writeFileSafely(fileName.toStdString(),
                           std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
}

void saveWidgetPictureWithDialog(QWidget& widget, const QString& dialogTitle, const QString& defaultName, const QString& title,
                                 const QString& description)
{
    savePictureWithDialog(widget, dialogTitle, defaultName,
                          [&](const QString& fileName) { return saveWidgetPicture(widget, fileName, title, description); });
}

void savePictureWithDialog(QWidget& widget, const QString& dialogTitle, const QString& defaultName,
                           const std::function<Expected<void>(const QString&)>& save)
{
    const QString fileName = QFileDialog::getSaveFileName(&widget, dialogTitle, defaultName,
                                                          QWidget::tr("PNG pictures (*.png);;SVG drawings (*.svg)"));
    if (fileName.isEmpty())
        return;
    if (const Expected<void> saved = save(fileName); !saved) {
        QMessageBox box(QMessageBox::Warning, dialogTitle, QString::fromStdString(saved.error().message), QMessageBox::Ok,
                        &widget);
        box.setTextFormat(Qt::PlainText); // it names the file
        box.exec();
    }
}

} // namespace stablematch
