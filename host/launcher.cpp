#include "main.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Resolved from the program's own folder: a relative name would load whatever lies in the working directory.
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/app.so"));
    QLibrary library(path);
    auto entry = reinterpret_cast<VelorAppMainFn>(library.resolve(kVelorAppMainSymbol));
    if (!entry) {
        std::fprintf(stderr, "Failed to create view controller.\n");
        return 1;
    }
    QWidget window;
    window.resize(1280, 720);
    window.move(10, 10);
    entry(&window, argc, argv);
    window.show();
    return application.exec();
}
