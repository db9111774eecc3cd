/*
 * Shows a document as a PDF in one of several designs, with chips to switch and actions to print
 * and share. `ac` picks the remembered design, builds its PDF and only then opens the page, so the
 * page starts with something to show. `tasarimSec` builds another design on first use, keeps it in
 * `onbellek_` and then moves `secili_`; viewing, printing and sharing all look up the PDF of
 * `secili_` there. So `secili_` must not name a design before its PDF is stored.
 */
#include "pages/pdf/belge.onizleme.h"

#include "library/gezinme/dairesel.gosterge.h"
#include "library/gezinme/showdialogs.h"
#include "library/belgeler/yazdirma.islemleri.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.renk.h"
#include "library/yukleme/pdf.gorunumu.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A builder that ends in an error instead of nothing counts as a failed build: the design shown
// stays and the chips come back.
QCoro::Task<std::optional<QByteArray>> guvenliOlustur(BelgeTasarim::Olusturucu olustur, int tasarim)
{
    std::optional<QByteArray> pdf;
    try {
        // `olustur` is taken by value, so the builder lives in this coroutine's frame until the
        // build ends, even if the caller's copy goes away. Exceptions stop here and reach the
        // callers as an absent PDF.
        pdf = co_await olustur(tasarim);
    } catch (...) {
        pdf.reset();
    }
    co_return pdf;
}

}  // namespace

BelgeOnizleme::BelgeOnizleme(const QString& baslik, QString dosyaAdi, BelgeTasarim::Tasarimlar tasarimlar, QString anahtar,
                             BelgeTasarim::Olusturucu olustur, int ilkTasarim, QByteArray ilkPdf, QWidget* parent)
    : SayfaTabani(baslik, parent),
      dosyaAdi_(std::move(dosyaAdi)),
      tasarimlar_(std::move(tasarimlar)),
      anahtar_(std::move(anahtar)),
      olustur_(std::move(olustur)),
      secili_(ilkTasarim)
{
    setObjectName(QStringLiteral("belgeOnizleme"));
    // The PDF built by `ac` goes in first, so going back to this design later needs no new build.
    onbellek_.insert(ilkTasarim, std::move(ilkPdf));

    auto* govde = new QWidget(this);
    auto* kok = new QVBoxLayout(govde);
    kok->setContentsMargins(0, 0, 0, 0);
    kok->setSpacing(0);

    auto* yazdir = eylemEkle(QStringLiteral("print"), QStringLiteral("Yazdır"), QStringLiteral("yazdir"));
    auto* paylas = eylemEkle(QStringLiteral("share"), QStringLiteral("Paylaş"), QStringLiteral("paylas"));
    connect(yazdir, &QToolButton::clicked, this, [this] {
        // `secili_` is read at the click, so the design printed is the one shown then, not the one
        // the page opened with.
        YazdirmaIslemleri::pdfYazdir(onbellek_.value(secili_), dosyaAdi_);
    });
    connect(paylas, &QToolButton::clicked, this, [this] {
        YazdirmaIslemleri::pdfPaylas(onbellek_.value(secili_), dosyaAdi_);
    });

    // The white strip of the design chips, a line under it.
    auto* serit = new QWidget(govde);
    serit->setObjectName(QStringLiteral("tasarimSeridi"));
    serit->setFixedHeight(52);
    serit->setAutoFillBackground(true);
    QPalette beyaz = serit->palette();
    beyaz.setColor(QPalette::Window, Tema::Palet::kart);
    serit->setPalette(beyaz);
    auto* sd = new QHBoxLayout(serit);
    sd->setContentsMargins(Tema::Aralik::l, 0, Tema::Aralik::l, 0);
    sd->setSpacing(Tema::Aralik::s);
    auto* palet = new QLabel(serit);
    palet->setPixmap(Ikon::pixmap(QStringLiteral("palette"), Tema::Palet::birincil, 22, devicePixelRatioF()));
    sd->addWidget(palet);
    auto* etiket = new QLabel(QStringLiteral("Tasarım:"), serit);
    QFont kalin = etiket->font();
    kalin.setWeight(QFont::DemiBold);
    etiket->setFont(kalin);
    sd->addWidget(etiket);

    auto* kaydirma = new QScrollArea(serit);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setWidgetResizable(true);
    kaydirma->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // On the strip's white: neither the scroll area nor its row paints a background.
    kaydirma->viewport()->setAutoFillBackground(false);
    auto* satir = new QWidget(kaydirma);
    auto* cd = new QHBoxLayout(satir);
    cd->setContentsMargins(0, 0, 0, 0);
    cd->setSpacing(Tema::Aralik::s);
    for (const auto& [no, ad] : tasarimlar_) {
        auto* cip = new QPushButton(ad, satir);
        cip->setObjectName(QStringLiteral("tasarim%1").arg(no));
        cip->setCheckable(true);
        cip->setAutoDefault(false);
        cip->setCursor(Qt::PointingHandCursor);
        Tema::rolVer(cip, QStringLiteral("cip"));
        const int n = no;
        // A click never unticks the chip itself: the selection follows secili_ only.
        connect(cip, &QPushButton::clicked, this, [this, n] {
            // A checkable button has already toggled itself by now. The ticks are put back here
            // because `tasarimSec` returns without touching them when the chip tapped is the
            // selected one.
            cipleriGuncelle();
            tasarimSec(n);
        });
        cd->addWidget(cip);
        cipler_.insert(no, cip);
    }
    gosterge_ = new DaireselGosterge(satir, 18);
    gosterge_->setObjectName(QStringLiteral("hazirlaniyor"));
    gosterge_->hide();
    cd->addWidget(gosterge_);
    cd->addStretch(1);
    kaydirma->setWidget(satir);
    satir->setAutoFillBackground(false);  // setWidget turned it on
    sd->addWidget(kaydirma, 1);
    kok->addWidget(serit);
    auto* cizgi = new QFrame(govde);
    Tema::rolVer(cizgi, QStringLiteral("ayirici"));
    kok->addWidget(cizgi);

    QString neden;
    // May give no view, with the reason in `neden`; `gorunum_` then stays null for the life of the
    // page.
    gorunum_ = PdfGorunumu::olustur(govde, &neden);
    if (gorunum_) {
        kok->addWidget(gorunum_, 1);
    } else {
        // No view without the module: the preview says so, and printing and sharing still work.
        auto* yok = new QLabel(QStringLiteral("Belge burada gösterilemiyor: PDF görüntüleyici açılamadı. "
                                              "Yazdır ve Paylaş ile belgeye ulaşabilirsiniz.\n\nDetay: ") + neden,
                               govde);
        yok->setObjectName(QStringLiteral("pdfGorunumYok"));
        // The detail is text from elsewhere; as plain text, any markup in it is shown literally.
        yok->setTextFormat(Qt::PlainText);
        yok->setWordWrap(true);
        yok->setAlignment(Qt::AlignCenter);
        yok->setContentsMargins(Tema::Aralik::l, Tema::Aralik::l, Tema::Aralik::l, Tema::Aralik::l);
        Tema::rolVer(yok, QStringLiteral("aciklama"));
        kok->addWidget(yok, 1);
    }
    setIcerik(govde);
    durumGoster(Durum::Icerik);

    // Needs the chips and the progress ring to exist, so it comes after the strip is built.
    cipleriGuncelle();
    goster();
}

QWidget* BelgeOnizleme::ilkOdak() const
{
    return cipler_.value(secili_);
}

void BelgeOnizleme::cipleriGuncelle()
{
    for (auto it = cipler_.cbegin(); it != cipler_.cend(); ++it) {
        // While a build runs the tick stays on the design still shown, since `secili_` changes
        // only afterwards.
        it.value()->setChecked(it.key() == secili_);
        it.value()->setEnabled(!hazirlaniyor_);
    }
    gosterge_->setVisible(hazirlaniyor_);
}

void BelgeOnizleme::goster()
{
    PdfGorunumu::goster(gorunum_, onbellek_.value(secili_));
}

Kit::Gorev BelgeOnizleme::tasarimSec(int tasarim)
{
    // One build at a time: a second call during a build ends here, even if it does not come from a
    // chip.
    if (tasarim == secili_ || hazirlaniyor_) co_return;
    // A design built before is switched to at once, without waiting or disabling the chips.
    if (!onbellek_.contains(tasarim)) {
        // Disabled chips lose the keyboard; it comes back to the tapped chip afterwards.
        const bool odakCipte = cipler_.values().contains(qobject_cast<QPushButton*>(QApplication::focusWidget()));
        hazirlaniyor_ = true;
        cipleriGuncelle();
        // Owner-guarded: a preview closed meanwhile ends here and drops the answer.
        const std::optional<QByteArray> pdf = co_await guvenliOlustur(olustur_, tasarim);
        // Cleared before the result is looked at, so a failed build gives the chips back too. The
        // chips must be enabled before the focus call below, as a disabled widget does not take
        // the focus.
        hazirlaniyor_ = false;
        cipleriGuncelle();
        if (odakCipte) cipler_.value(tasarim)->setFocus(Qt::OtherFocusReason);
        // Nothing is stored for a failed build, so tapping the same chip again makes a new
        // attempt.
        if (!pdf) co_return;
        onbellek_.insert(tasarim, *pdf);
    }
    secili_ = tasarim;
    cipleriGuncelle();
    goster();
    // Remembered only once the design is shown; `ac` reads it back under the same key the next
    // time.
    BelgeTasarim::yaz(anahtar_, tasarim);
}

QCoro::Task<void> BelgeOnizleme::ac(QString anahtar, QString baslik, QString dosyaAdi, BelgeTasarim::Tasarimlar tasarimlar,
                                    BelgeTasarim::Olusturucu olustur)
{
    // Without a design there is no first one to fall back to, and without a builder nothing to
    // show.
    if (tasarimlar.isEmpty() || !olustur) co_return;
    int tasarim = BelgeTasarim::oku(anahtar);
    bool var = false;
    for (const auto& t : tasarimlar) var = var || t.first == tasarim;
    // The stored number may name a design this document does not offer: with 7 stored and 1, 2, 3
    // on offer, 1 is used.
    if (!var) tasarim = tasarimlar.first().first;
    std::optional<QByteArray> pdf = co_await guvenliOlustur(olustur, tasarim);
    // When the first build fails no page opens, so the constructor can count on a finished PDF.
    if (!pdf) co_return;
    // `olustur` can be moved only now: the build above worked on its own copy. The page needs it
    // for the other designs.
    auto* sayfa = new BelgeOnizleme(baslik, std::move(dosyaAdi), std::move(tasarimlar), std::move(anahtar), std::move(olustur),
                                    tasarim, std::move(*pdf));
    // A sixteenth of the height above and below, a sixth of the width at each side; the app bar
    // with its back arrow, the title on one line and the actions.
    const Kit::DialogBoyutu boyut{.height = 16, .width = 6, .appBar = true};
    co_await Kit::dialogAc(sayfa, boyut);
}
