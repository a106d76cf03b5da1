// Makes the Windows program's icon from the picture of the application icon.
#include <QCoreApplication>
#include <QImage>

#include <iostream>

int main(int argc, char** argv)
{
    constexpr int side = 48;
    const QCoreApplication application(argc, argv);
    if (argc == 3 && QImage(argv[1]).scaledToWidth(side, Qt::SmoothTransformation).save(argv[2], "ICO"))
        return 0;
    std::cerr << "hokm_icon: cannot make the icon; usage: hokm_icon PICTURE ICON\n";
    return 1;
}
