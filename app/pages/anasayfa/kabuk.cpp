#include "pages/anasayfa/kabuk.h"

#include "library/gezinme/const.h"
#include "library/gezinme/navigator.h"
#include "library/istek/oturum.h"
#include "library/kit/gorev.h"
#include "library/kit/tek.islem.h"
#include "pages/sayfa.kayitlari.h"

#include <QRegularExpression>
#include <QWidget>

namespace Kabuk {

namespace {

QCoro::Task<void> cikisIs(QWidget* baglam)
{
    Navigator* nav = Navigator::of(baglam);
    // A save on its way is not cut off: the sign-out waits for its answer, as the window's close does.
    if (nav) {
        const std::optional<bool> yazildi = co_await Kit::sahipli(
            baglam, nav->yazmalariBekle(QStringLiteral("Kayıt sürüyor; yanıtı gelince oturum kapanacak."),
                                        QStringLiteral("Kayıt tamamlanamadı; oturum açık bırakıldı.")));
        if (!yazildi || !*yazildi) co_return;
    }
    // Typed work is not dropped without asking; nothing ends before the answer lets it go.
    if ((nav = Navigator::of(baglam))) {
        const std::optional<bool> gidebilir = co_await Kit::sahipli(baglam, nav->hepsiKapanabilir());
        if (!gidebilir || !*gidebilir) co_return;
    }
    if (!co_await Kit::sahipli(baglam, Oturum::cikis())) co_return;
    // Nothing of the signed-in session may stay below the login screen.
    if (Navigator* n = Navigator::of(baglam)) n->pushAndRemoveAll(girisSayfasiOlustur());
}

}  // namespace

void cikisYap(QWidget* baglam)
{
    // One sign-out at a time per shell, whichever of its buttons started it: a press while the
    // server answers the first is dropped.
    const QString ad = QStringLiteral("kabukCikisi");
    auto* islem = baglam->findChild<Kit::TekIslem*>(ad, Qt::FindDirectChildrenOnly);
    if (!islem) {
        islem = new Kit::TekIslem(baglam, [baglam] { return cikisIs(baglam); });
        islem->setObjectName(ad);
    }
    islem->calistir();
}

namespace {

// The first character of a word, a surrogate pair kept whole.
QString ilkHarf(const QString& kelime)
{
    if (kelime.size() >= 2 && kelime.at(0).isHighSurrogate() && kelime.at(1).isLowSurrogate()) return kelime.left(2);
    return kelime.left(1);
}

}  // namespace

QString basHarfler(const QString& adSoyadi)
{
    static const QRegularExpression bosluk(QStringLiteral("\\s+"));
    const QStringList kelimeler = adSoyadi.trimmed().split(bosluk, Qt::SkipEmptyParts);
    if (kelimeler.isEmpty()) return QStringLiteral("?");
    QString harfler = ilkHarf(kelimeler.first());
    if (kelimeler.size() > 1) harfler += ilkHarf(kelimeler.last());
    // QString::toUpper follows Unicode's default mapping, not the locale: "ı" and "i" give "I".
    return harfler.toUpper();
}

}  // namespace Kabuk
