#include "pages/anasayfa/kabuk.h"

#include "library/gezinme/const.h"
#include "library/gezinme/navigator.h"
#include "library/istek/oturum.h"
#include "library/kit/gorev.h"
#include "pages/sayfa.kayitlari.h"

#include <QRegularExpression>
#include <QWidget>

namespace Kabuk {

QCoro::Task<void> cikisYap(QWidget* baglam)
{
    // Typed work is not dropped without asking; nothing ends before the answer lets it go.
    if (Navigator* nav = Navigator::of(baglam)) {
        const std::optional<bool> gidebilir = co_await Kit::sahipli(baglam, nav->hepsiKapanabilir());
        if (!gidebilir || !*gidebilir) co_return;
    }
    if (!co_await Kit::sahipli(baglam, Oturum::cikis())) co_return;
    // Nothing of the signed-in session may stay below the login screen.
    if (Navigator* nav = Navigator::of(baglam)) nav->pushAndRemoveAll(girisSayfasiOlustur());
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
