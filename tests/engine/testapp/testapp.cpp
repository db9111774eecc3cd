// A stand-in app: keeps the arguments it got on the view and puts one label in it.
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

extern "C" __attribute__((visibility("default"))) void velorAppMain(QWidget* view, int argc, const char* const* argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);
    view->setProperty("testAppArguments", arguments);
    auto* layout = new QVBoxLayout(view);
    auto* label = new QLabel(QStringLiteral("test app"), view);
    label->setObjectName(QStringLiteral("testAppLabel"));
    layout->addWidget(label);
}
