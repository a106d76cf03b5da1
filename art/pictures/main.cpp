// Draws the game's pictures: hokm_pictures FOLDER [PART OF A PATH]

#include "families/families.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 2) {
        qCritical("Usage: hokm_pictures FOLDER [PART OF A PATH]");
        return EXIT_FAILURE;
    }

    // The slowest come first, so that the threads finish together.
    Gallery gallery;
    addBackgrounds(gallery);
    addTables(gallery);
    addOriginStory(gallery);
    addCups(gallery);
    addCommunity(gallery);
    addLevels(gallery);
    addDecks(gallery);
    addHome(gallery);
    addShop(gallery);
    addAvatars(gallery);
    addIcons(gallery);
    return gallery.write(arguments[1], arguments.value(2)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
