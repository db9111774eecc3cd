/*
 * Answers the openFiles method call by letting the user choose files and sending back their names,
 * paths and contents. The call's arguments become an OpenRequest, which goes to the replaceable
 * chooser if one is set and otherwise to a Qt file dialog. Both get a callback that leads to
 * answer(), where the files are read whole and the reply is sent. The handler can return before
 * the user has chosen, so the callback keeps its own copies of what it needs.
 */
#include "velor/file_selection.h"
#include "velor/file_selection_plugin.h"
#include "velor/messenger.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <memory>

namespace velor::file_selection {

namespace {

Chooser& chooser()
{
    static Chooser current;
    return current;
}

// The dialog runs on its own; its answer comes through finished(), never through exec().
void openSystemDialog(QWidget* parent, const OpenRequest& request, std::function<void(QStringList)> done)
{
    auto* dialog = new QFileDialog(parent, request.title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(request.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    if (!request.nameFilters.isEmpty())
        dialog->setNameFilters(request.nameFilters);
    // A dismissed dialog still calls done, with an empty list, so the caller gets its reply.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
        done(result == QDialog::Accepted ? dialog->selectedFiles() : QStringList());
    });
    dialog->open();
}

OpenRequest requestFrom(const QVariant& arguments)
{
    const QVariantMap map = arguments.toMap();
    OpenRequest request;
    request.multiple = map.value(QStringLiteral("multiple")).toBool();
    request.title = map.value(QStringLiteral("title")).toString();
    for (const QVariant& filter : map.value(QStringLiteral("filters")).toList()) {
        const QVariantMap entry = filter.toMap();
        QStringList patterns;
        for (const QVariant& extension : entry.value(QStringLiteral("extensions")).toList())
            patterns << QStringLiteral("*.") + extension.toString();
        // The label Images with png and jpg gives Images (*.png *.jpg). A filter without
        // extensions is dropped.
        if (!patterns.isEmpty())
            request.nameFilters << QStringLiteral("%1 (%2)").arg(entry.value(QStringLiteral("label")).toString(),
                                                                 patterns.join(QLatin1Char(' ')));
    }
    return request;
}

void answer(QStringList paths, bool multiple, const Messenger::Reply& reply)
{
    // A replaced chooser may return more than was asked for; only the first path is kept then.
    if (!multiple && paths.size() > 1)
        paths = paths.mid(0, 1);
    QVariantList files;
    for (const QString& path : paths) {
        QFile file(path);
        // One unreadable file fails the whole answer, and the return keeps a second reply from
        // being sent.
        if (!file.open(QIODevice::ReadOnly)) {
            reply(errorReply(QStringLiteral("read_failed"), path + QStringLiteral(": ") + file.errorString()));
            return;
        }
        files << QVariantMap{{QStringLiteral("name"), QFileInfo(path).fileName()},
                             {QStringLiteral("path"), QFileInfo(path).absoluteFilePath()},
                             {QStringLiteral("bytes"), file.readAll()}};
    }
    // An empty selection is a success with an empty list, not an error.
    reply(successReply(files));
}

} // namespace

void setChooser(Chooser replacement)
{
    // An empty replacement brings back the system dialog.
    chooser() = std::move(replacement);
}

} // namespace velor::file_selection

void VelorFileSelectionPluginRegisterWithRegistrar(VelorPluginRegistrarRef registrar)
{
    using namespace velor::file_selection;
    velor::Messenger* messenger = velor::registrarMessenger(registrar);
    if (!messenger)
        return;
    velor::setMethodHandler(
        messenger, QString::fromLatin1(kChannel),
        [registrar](const velor::MethodCall& call, velor::Messenger::Reply reply) {
            if (call.method != QLatin1String("openFiles")) {
                reply(velor::notImplementedReply());
                return;
            }
            const OpenRequest request = requestFrom(call.arguments);
            auto done = [multiple = request.multiple, reply](QStringList paths) { answer(std::move(paths), multiple, reply); };
            // The view is looked up for each call; without one the system dialog opens with no
            // parent.
            QWidget* parent = velor::registrarView(registrar);
            if (chooser())
                chooser()(parent, request, std::move(done));
            else
                openSystemDialog(parent ? parent->window() : nullptr, request, std::move(done));
        });
}
