/*
 * Shows the recorded history of one quote as a dialog page. The constructor lays out the band and
 * an empty scroll list, then gives the base page a loader; its answer goes through goster, which
 * rebuilds the rows, and ends as the error, empty or content state. Each row is made by
 * kayitSatiri from one log record. The row layout keeps a stretch as its last item, and both
 * filling and clearing count on it being there.
 */
#include "pages/teklifler/teklif.loglari.h"

#include "library/bicim/islemler.h"
#include "library/servisler/teklif/servis.teklif.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "pages/teklifler/kesik.etiket.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The icon's 20 px plus the 8 px spacing of the top row in kayitSatiri; change the three together
// or the texts no longer line up.
constexpr int kGirinti = 28;  // the entry's lines under its text, past the icon

// The dark band at the top of the dialog, its upper corners rounded as the dialog's.
class BaslikBandi : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Runs from the bottom left up and round to the bottom right. Only the upper corners are
    // curved, since the page goes on below the band and square lower corners meet it without gaps.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect();
        const qreal y = Tema::Yaricap::dialog;
        QPainterPath yol;
        yol.moveTo(r.left(), r.bottom());
        yol.lineTo(r.left(), r.top() + y);
        yol.quadTo(r.left(), r.top(), r.left() + y, r.top());
        yol.lineTo(r.right() - y, r.top());
        yol.quadTo(r.right(), r.top(), r.right(), r.top() + y);
        yol.lineTo(r.right(), r.bottom());
        yol.closeSubpath();
        p.fillPath(yol, Tema::Palet::birincil);
    }
};

// A thin line between two entries.
class Ayirici : public QWidget {
public:
    explicit Ayirici(QWidget* parent) : QWidget(parent) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Tema::Palet::kenar); }
};

// Plain text is set because QLabel otherwise guesses the format, and a name or description
// containing tags would be drawn as markup.
QLabel* duzEtiket(const QString& metin, const QString& ad, QWidget* parent)
{
    auto* l = new QLabel(metin, parent);
    l->setObjectName(ad);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QWidget* kayitSatiri(const EntTeklifLog& l, QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QStringLiteral("log"));
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(20, 10, 20, 10);
    v->setSpacing(2);

    // A missing islem compares unequal, so it gets the edit icon and the warning colour like every
    // action other than "Ekleme".
    const bool eklendi = l.islem == QStringLiteral("Ekleme");
    auto* ust = new QHBoxLayout;
    ust->setSpacing(8);
    auto* ikon = new QLabel(w);
    ikon->setObjectName(QStringLiteral("logIkonu"));
    ikon->setPixmap(Ikon::pixmap(eklendi ? QStringLiteral("add_circle") : QStringLiteral("edit"),
                                 eklendi ? Tema::Palet::basari : Tema::Palet::uyari, 20, w->devicePixelRatioF()));
    ikon->setFixedSize(20, 20);
    ust->addWidget(ikon);
    QLabel* islem = duzEtiket(l.islem.value_or(QString()), QStringLiteral("logIslem"), w);
    islem->setFont(Tema::yazi(islem->font(), Tema::pikselBoyu(Tema::MetinRolu::Govde), QFont::Bold));
    ust->addWidget(islem, 1);
    // The server keeps the time as text; one that is not a date shows as the format's zero date.
    const std::optional<Tarih> t = l.tarih ? Tarih::parse(QStringView(*l.tarih)) : std::nullopt;
    // An absent time and an unreadable one both end as an empty QVariant here, so the entry is
    // still listed.
    QLabel* tarih = duzEtiket(Islemler::tarihFormat(t ? QVariant(t->zaman) : QVariant(), {}, true), QStringLiteral("logTarih"), w);
    Tema::uygula(tarih, Tema::MetinRolu::Ikincil);
    ust->addWidget(tarih);
    v->addLayout(ust);

    QLabel* kullanici = duzEtiket(l.kullaniciAdi.value_or(QStringLiteral("Bilinmeyen")), QStringLiteral("logKullanici"), w);
    Tema::uygula(kullanici, Tema::MetinRolu::Govde);
    Tema::renkVer(kullanici, Tema::Palet::birincil);
    kullanici->setContentsMargins(kGirinti, 0, 0, 0);
    v->addWidget(kullanici);
    QLabel* aciklama = duzEtiket(l.aciklama.value_or(QString()), QStringLiteral("logAciklama"), w);
    Tema::uygula(aciklama, Tema::MetinRolu::Govde);
    aciklama->setWordWrap(true);
    aciklama->setContentsMargins(kGirinti, 0, 0, 0);
    // Hidden when empty, so the layout gives it neither a line nor spacing. The label already has
    // w as its parent; without one, setVisible(true) would open it as a window of its own.
    aciklama->setVisible(!aciklama->text().isEmpty());
    v->addWidget(aciklama);
    return w;
}

}  // namespace

TeklifLoglari::TeklifLoglari(qint64 teklifId, std::optional<QString> musteriAdi, QWidget* parent)
    : SayfaTabani(QString(), parent), teklifId_(teklifId), baslik_(baslikMetni(musteriAdi))
{
    // No title for the host: the page draws its own header band.
    setObjectName(QStringLiteral("teklifLoglari"));
    // The base was given an empty title, so the accessible name is set here from the same text the
    // band shows.
    setAccessibleName(baslik_);
    eylemSatiriYerinde();

    auto* bant = new BaslikBandi(this);
    bant->setObjectName(QStringLiteral("logBasligi"));
    auto* bl = new QHBoxLayout(bant);
    bl->setContentsMargins(20, 12, 12, 12);
    bl->setSpacing(10);
    auto* ikon = new QLabel(bant);
    ikon->setPixmap(Ikon::pixmap(QStringLiteral("history"), Qt::white, 24, devicePixelRatioF()));
    ikon->setFixedSize(24, 24);
    bl->addWidget(ikon);
    auto* baslik = new KesikEtiket(baslik_, bant);
    baslik->setObjectName(QStringLiteral("logBasligiMetni"));
    baslik->setFont(Tema::yazi(baslik->font(), Tema::pikselBoyu(Tema::MetinRolu::SayfaBasligi), QFont::DemiBold));
    Tema::renkVer(baslik, Qt::white);
    bl->addWidget(baslik, 1);
    auto* kapat = new QToolButton(bant);
    kapat->setObjectName(QStringLiteral("kapat"));
    kapat->setToolTip(QStringLiteral("Kapat"));
    kapat->setAccessibleName(QStringLiteral("Kapat"));
    kapat->setIcon(Ikon::icon(QStringLiteral("close"), Qt::white, 24));
    kapat->setIconSize(QSize(24, 24));
    kapat->setFixedSize(40, 40);
    kapat->setAutoRaise(true);
    kapat->setCursor(Qt::PointingHandCursor);
    // The qualified name is needed: the local button pointer kapat hides the inherited method of
    // that name.
    connect(kapat, &QToolButton::clicked, this, [this] { SayfaTabani::kapat(); });
    bl->addWidget(kapat);
    // Position 0 puts the band above whatever the base has already placed in its upper layout.
    ustDuzen()->insertWidget(0, bant);

    kaydirma_ = new QScrollArea(this);
    kaydirma_->setObjectName(QStringLiteral("logKaydirma"));
    kaydirma_->setWidgetResizable(true);
    kaydirma_->setFrameShape(QFrame::NoFrame);
    kaydirma_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste_ = new QWidget;
    liste_->setObjectName(QStringLiteral("logListesi"));
    satirlar_ = new QVBoxLayout(liste_);
    satirlar_->setContentsMargins(0, 4, 0, 8);
    satirlar_->setSpacing(0);
    // Takes up the spare height so that few entries stay at the top. It must remain the last item:
    // goster inserts before it and clears up to it.
    satirlar_->addStretch(1);
    kaydirma_->setWidget(liste_);
    kaydirma_->setMinimumHeight(120);
    setIcerik(kaydirma_);
    setBosGorunum(QStringLiteral("Bu teklif için kayıtlı işlem bulunmuyor."), QStringLiteral("history"));

    // A failed load returns before goster, so rows from an earlier load are not touched. An empty
    // answer does pass through goster, which clears them before the empty state is shown.
    SayfaTabani::yukleyici([this] { return TeklifServis().loglariGetir(teklifId_); }, [this](ListeYaniti<EntTeklifLog> l) {
        if (l.basarisiz()) {
            setHataMetni(l.hata());
            return Durum::Hata;
        }
        goster(l);
        return l.isEmpty() ? Durum::Bos : Durum::Icerik;
    });
}

// A customer "Ali" gives "İşlem Geçmişi - Ali"; without a name the first part stands alone.
QString TeklifLoglari::baslikMetni(const std::optional<QString>& musteriAdi)
{
    QString b = QStringLiteral("İşlem Geçmişi");
    if (musteriAdi) b += QStringLiteral(" - ") + *musteriAdi;
    return b;
}

// Found by the object name kayitSatiri sets. The dividers are children of liste_ too, but carry no
// name and so are left out.
QList<QWidget*> TeklifLoglari::kayitlar() const
{
    return liste_->findChildren<QWidget*>(QStringLiteral("log"), Qt::FindDirectChildrenOnly);
}

void TeklifLoglari::goster(const QList<EntTeklifLog>& l)
{
    // Stops at one item, the stretch. takeAt hands over the layout item, which is deleted here;
    // that does not delete its widget, hence the separate deleteLater.
    while (satirlar_->count() > 1) {
        QLayoutItem* it = satirlar_->takeAt(0);
        if (QWidget* w = it->widget()) w->deleteLater();
        delete it;
    }
    for (qsizetype i = 0; i < l.size(); ++i) {
        // count() - 1 is the stretch's index, so each widget lands just above it and the order is
        // kept. Three entries give two dividers, five widgets in all.
        if (i > 0) satirlar_->insertWidget(satirlar_->count() - 1, new Ayirici(liste_));
        satirlar_->insertWidget(satirlar_->count() - 1, kayitSatiri(l.at(i), liste_));
    }
    // As high as the entries, up to a screenful.
    kaydirma_->setMinimumHeight(std::min(liste_->sizeHint().height(), 520));
}
