/*
 * Builds the body of the dialog that lists past stock counts as cards and asks for one of them to
 * be undone. kur() turns the JSON entries into cards that carry the count's number as their data;
 * the card's button and the Delete key read that number back and emit geriAlIstendi, unless an
 * undo for it already runs. Emitting removes nothing: the entry goes when kaldir() is called,
 * which then rebuilds the cards. Cards, list height and the empty note are all derived from
 * sayimlar_, so kur() has to run after a change to it.
 */
#include "pages/stoklar/stok.sayim.gecmis.h"

#include "library/json/json.tarih.h"
#include "library/kit/satir.tusu.h"
#include "library/rapor/rapor.bicim.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/liste.kart.model.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// An integer prints plainly, a fractional number goes through duzMiktar and a string is shown as
// it came. A missing key, null or another type reads "0", so the texts built from it have no gaps.
QString gecmisSayisi(const JsonNesne& n, const char* anahtar)
{
    const JsonDeger d = n.value(anahtar);
    if (d.isInt()) return QString::number(d.toInt());
    if (d.isDouble()) return duzMiktar(d.toDouble());
    if (d.isString()) return d.toString();
    return QStringLiteral("0");
}

// The count's number drawn as the avatar's picture.
QIcon numaraIkonu(qint64 no)
{
    QPixmap pm(56, 56);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QString t = QString::number(no);
    // More digits get a smaller font to fit the 56 px picture: 7 and 42 are drawn at 30, 128 at
    // 24, 1024 at 18.
    p.setFont(Tema::yazi(p.font(), t.size() <= 2 ? 30 : (t.size() == 3 ? 24 : 18), QFont::Bold));
    p.setPen(Qt::black);
    p.drawText(pm.rect(), Qt::AlignCenter, t);
    // Painting has to be finished before the pixmap is copied into the icon.
    p.end();
    return QIcon(pm);
}

}  // namespace

// Read as a double, which holds whole numbers exactly up to 2^53. A missing or non-numeric value
// gives 0.
qint64 SayimGecmisi::numara(const JsonNesne& s)
{
    const JsonDeger d = s.value("sayimNo");
    return d.isNumber() ? qint64(d.toDouble()) : 0;
}

// With a readable date the local time follows the number; without one the title is just "Sayım
// #12".
QString SayimGecmisi::baslik(const JsonNesne& s)
{
    QString t = QStringLiteral("Sayım #") + gecmisSayisi(s, "sayimNo");
    const JsonDeger tarih = s.value("tarih");
    const std::optional<Tarih> z = tarih.isString() ? Tarih::parse(QStringView(tarih.toString())) : std::nullopt;
    if (z && z->isValid()) t += QStringLiteral(" · ") + z->zaman.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    return t;
}

// Two lines: the numbers of stocks, then the values. The plus and the minus (U+2212) are fixed
// text, so both amounts are expected without a sign of their own.
QString SayimGecmisi::altYazi(const JsonNesne& s)
{
    return gecmisSayisi(s, "urun") + QStringLiteral(" üründe fark · ") + gecmisSayisi(s, "artan") + QStringLiteral(" arttı, ") +
           gecmisSayisi(s, "azalan") + QStringLiteral(" azaldı\nDeğer: +") + paraTL(s.value("girisDegeri").toDouble()) +
           QStringLiteral(" / \u2212") + paraTL(s.value("cikisDegeri").toDouble());
}

SayimGecmisi::SayimGecmisi(QList<JsonNesne> sayimlar, QWidget* parent)
    : SayfaTabani(QString(), parent), sayimlar_(std::move(sayimlar))
{
    setObjectName(QStringLiteral("sayimGecmisi"));
    setFixedWidth(460);
    auto* icerik = new QWidget(this);
    auto* d = new QVBoxLayout(icerik);
    d->setContentsMargins(20, 20, 20, 12);
    d->setSpacing(12);

    auto* basSatiri = new QHBoxLayout;
    auto* ikon = new QLabel;
    ikon->setPixmap(Ikon::pixmap(QStringLiteral("history"), Tema::Palet::birincil, 24, devicePixelRatioF()));
    basSatiri->addWidget(ikon);
    auto* b = new QLabel(QStringLiteral("Geçmiş sayımlar"));
    b->setObjectName(QStringLiteral("baslik"));
    Tema::uygula(b, Tema::MetinRolu::SayfaBasligi);
    basSatiri->addWidget(b, 1);
    d->addLayout(basSatiri);

    ListeKartGorunum g;
    g.ikonBoyutu = 28;
    g.disYatay = 0;
    liste_ = new ListeKartListesi(this, g);
    liste_->setObjectName(QStringLiteral("gecmisListesi"));
    liste_->setFrameShape(QFrame::NoFrame);
    liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(liste_, &ListeKartListesi::sagOgeTiklandi, this, [this](const QModelIndex& i, const QString& eylem) {
        if (eylem != QLatin1String("geriAl") || !i.isValid()) return;
        // The number kur() stored as the card's data, so the handler doesn't depend on the row's
        // position in sayimlar_.
        const qint64 no = i.data(ListeKartRol::Veri).toLongLong();
        // While an undo of this count runs, further presses are dropped and no second request goes
        // out.
        if (!mesgul(no)) Q_EMIT geriAlIstendi(no);
    });
    Kit::satirTusu(liste_, QKeySequence(Qt::Key_Delete), [this](const QModelIndex& i) {
        const qint64 no = i.data(ListeKartRol::Veri).toLongLong();
        if (!mesgul(no)) Q_EMIT geriAlIstendi(no);
    });
    d->addWidget(liste_, 1);
    bos_ = new QLabel(QStringLiteral("Henüz sayım yok."));
    bos_->setObjectName(QStringLiteral("gecmisBos"));
    bos_->setAlignment(Qt::AlignCenter);
    Tema::uygula(bos_, Tema::MetinRolu::Bos);
    bos_->setMinimumHeight(80);
    d->addWidget(bos_);

    auto* butonlar = new QHBoxLayout;
    butonlar->addStretch(1);
    kapat_ = new QPushButton(QStringLiteral("Kapat"));
    kapat_->setObjectName(QStringLiteral("kapat"));
    kapat_->setProperty("rol", QStringLiteral("text"));
    kapat_->setDefault(true);
    connect(kapat_, &QPushButton::clicked, this, [this] { kapat(); });
    butonlar->addWidget(kapat_);
    d->addLayout(butonlar);
    setIcerik(icerik);
    durumGoster(Durum::Icerik);
    // Comes last because kur() uses both liste_ and bos_.
    kur();
}

// Without entries the list is hidden and can't take the focus, so the close button gets it.
// Otherwise the first card is made current, which gives the Delete key a card to act on.
QWidget* SayimGecmisi::ilkOdak() const
{
    if (sayimlar_.isEmpty()) return kapat_;
    if (!liste_->currentIndex().isValid()) liste_->setCurrentIndex(liste_->model()->index(0, 0));
    return liste_;
}

void SayimGecmisi::kur()
{
    QList<ListeKart> kartlar;
    kartlar.reserve(sayimlar_.size());
    // The same button for each card. Its eylem text must stay equal to the one the click handler
    // in the constructor compares with.
    const QList<ListeKartSagOge> geriAl{
        {.ikon = {}, .metin = QStringLiteral("Geri al"), .renk = Tema::Palet::tehlike, .ipucu = QStringLiteral("Geri al"), .eylem = QStringLiteral("geriAl")}};
    for (const JsonNesne& s : std::as_const(sayimlar_)) {
        const qint64 no = numara(s);
        kartlar.append({.ikon = numaraIkonu(no), .baslik = baslik(s), .altYazi = altYazi(s), .sagWidget = geriAl, .onTap = {},
                        .secili = false, .veri = no});
    }
    liste_->kartModeli()->setKartlar(std::move(kartlar));
    const bool bos = sayimlar_.isEmpty();
    liste_->setVisible(!bos);
    bos_->setVisible(bos);
    // Up to five entries without scrolling; more scroll inside the dialog.
    const int satir = 84;
    // Rows are clamped to 1..5 at 84 px each: 3 counts give 252 px, 12 give 420 px.
    liste_->setFixedHeight(int(std::min<qsizetype>(std::max<qsizetype>(sayimlar_.size(), 1), 5)) * satir);
}

void SayimGecmisi::odakla()
{
    if (sayimlar_.isEmpty()) {
        kapat_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!liste_->currentIndex().isValid()) liste_->setCurrentIndex(liste_->model()->index(0, 0));
    liste_->setFocus(Qt::OtherFocusReason);
}

// An unknown number removes nothing and the same cards are built again. The busy mark is dropped
// together with the entry.
void SayimGecmisi::kaldir(qint64 sayimNo)
{
    sayimlar_.removeIf([sayimNo](const JsonNesne& s) { return numara(s) == sayimNo; });
    mesgul_.remove(sayimNo);
    // Asked before kur(): removing the last entry hides the list, which takes its focus away, and
    // the answer would then be false.
    const bool odakta = liste_->hasFocus();
    kur();
    if (odakta) odakla();
}
