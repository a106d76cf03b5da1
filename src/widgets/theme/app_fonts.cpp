#include "widgets/theme/app_fonts.h"

#include "core/data/assets.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickWindow>

namespace {

const QStringList& loadedFamilies()
{
    static const auto families = [] {
        QStringList loaded;
        if (const auto folder = Assets::resolve("assets/fonts")) {
            for (const auto& file : QDir(*folder).entryInfoList({"*.ttf", "*.otf"}, QDir::Files))
                loaded << QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file.filePath()));
        }
        // Or the system would draw some of the emojis within a text from a font without colours.
        for (const auto& family : std::as_const(loaded))
            QFont::insertSubstitution(family, AppFonts::emoji());
        return loaded;
    }();
    return families;
}

} // namespace

void AppFonts::load()
{
    loadedFamilies();
    // Text looks the same whichever renderer draws it. The software renderer draws the font's own grey glyphs: the
    // other does too, in place of its distance fields and of coloured subpixel glyphs, which would fringe text that
    // turns or fades besides.
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
    QFont font = QGuiApplication::font();
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    QGuiApplication::setFont(font);
}

QString AppFonts::text()
{
    return loadedFamilies().contains("AnjomanPro") ? "AnjomanPro" : "Vazirmatn";
}

QString AppFonts::icons()
{
    loadedFamilies();
    return "Material Icons";
}
