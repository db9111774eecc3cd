/*
 * Shows the sales and purchase summary of a period and exports it to a workbook. The constructor
 * builds the widgets once and sets the loader; a chip or a date box then changes bas_ and bit_ and
 * calls yukle(), which loads with those fields. The answer lands in rapor_, and goster() fills the
 * cards and the account list from it. The export reads the same three fields, so the button is
 * switched off when a load starts and follows rapor_ again once the answer is drawn.
 */
#include "pages/raporlar/raporlar.ozet.h"

#include "library/belgeler/excel.islemleri.h"
#include "library/kit/tek.islem.h"
#include "library/rapor/rapor.kit.h"
#include "library/rapor/rapor.ozet.h"
#include "library/rapor/rapor.renk.h"
#include "library/servisler/rapor/servis.rapor.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "pages/raporlar/ozet.rapor.hesap.h"
#include "library/kit/ipucu.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One leading account: icon, name over its invoice count, and the amount at the right.
QWidget* topCariSatiri(const EntTopCari& c)
{
    auto* w = new QFrame;
    w->setObjectName(QStringLiteral("topCari"));
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(12, 6, 12, 6);
    l->setSpacing(12);
    auto* ikon = new QLabel;
    ikon->setPixmap(Ikon::pixmap(QStringLiteral("business"), RaporRenk::ikincil, 22, w->devicePixelRatioF()));
    l->addWidget(ikon);
    auto* metinler = new QVBoxLayout;
    metinler->setSpacing(0);
    auto* ad = new QLabel;
    // Set before the text: a QLabel otherwise guesses the format, and an account name that looks
    // like markup would be rendered instead of shown as typed.
    ad->setTextFormat(Qt::PlainText);
    // The name is cut to 480 pixels here so a long one cannot push the amount out of the row; the
    // tooltip keeps it whole.
    ad->setText(ad->fontMetrics().elidedText(c.cari, Qt::ElideRight, 480));
    ad->setToolTip(Kit::duzIpucu(c.cari));
    Tema::uygula(ad, Tema::MetinRolu::Govde);
    auto* adet = new QLabel(QStringLiteral("%1 fatura").arg(c.adet));
    Tema::uygula(adet, Tema::MetinRolu::Ikincil);
    metinler->addWidget(ad);
    metinler->addWidget(adet);
    l->addLayout(metinler, 1);
    auto* tutar = new QLabel(paraTL(c.tutar));
    tutar->setObjectName(QStringLiteral("topCariTutar"));
    QFont f = Tema::font(Tema::MetinRolu::Govde, tutar->font());
    f.setBold(true);
    tutar->setFont(f);
    QPalette p = tutar->palette();
    p.setColor(QPalette::WindowText, RaporRenk::lacivert);
    tutar->setPalette(p);
    l->addWidget(tutar);
    return w;
}

}  // namespace

Raporlar::Raporlar(QWidget* parent) : SayfaTabani(QStringLiteral("Raporlar"), parent)
{
    setObjectName(QStringLiteral("raporlarOzet"));
    // bit_ already holds the moment of creation from its member initializer, so both ends come
    // from one clock reading. A page opened on 18 March starts with 1 March 00:00 as bas_.
    const QDate bugun = bit_.date();
    bas_ = QDateTime(QDate(bugun.year(), bugun.month(), 1), QTime(0, 0));

    // A row of its own, so the actions stay beside the title.
    auto* basSatiri = new QWidget;
    auto* bas = new QHBoxLayout(basSatiri);
    bas->setContentsMargins(16, 8, 8, 0);
    auto* baslik = new QLabel(QStringLiteral("Raporlar"));
    baslik->setObjectName(QStringLiteral("raporlarBaslik"));
    Tema::uygula(baslik, Tema::MetinRolu::SayfaBasligi);
    bas->addWidget(baslik, 1);
    excel_ = eylemEkle(QStringLiteral("download"), QStringLiteral("Excel'e Aktar"), QStringLiteral("excel"));
    excel_->setEnabled(false);
    // One export at a time: a double click builds one workbook and opens one save dialog.
    auto* excelIslemi = new Kit::TekIslem(this, [this] { return _excel(); });
    excelIslemi->dugme(excel_);
    // The end of an export gives the button back if a report is held, rather than enabling it
    // blindly.
    connect(excelIslemi, &Kit::TekIslem::bitti, this, [this] { excel_->setEnabled(rapor_.has_value()); });
    bas->addWidget(eylemSatiri());
    ustDuzen()->addWidget(basSatiri);

    auto* tarihler = new QHBoxLayout;
    tarihler->setContentsMargins(16, 8, 16, 0);
    tarihler->setSpacing(10);
    // The flag tells _tarihSec() which end of the period the box edits: true for the start, false
    // for the end.
    basKutu_ = new RaporTarihKutu(QStringLiteral("Başlangıç"), bas_.date(), [this] { _tarihSec(true); });
    basKutu_->setObjectName(QStringLiteral("basKutusu"));
    bitKutu_ = new RaporTarihKutu(QStringLiteral("Bitiş"), bit_.date(), [this] { _tarihSec(false); });
    bitKutu_->setObjectName(QStringLiteral("bitKutusu"));
    tarihler->addWidget(basKutu_, 1);
    tarihler->addWidget(bitKutu_, 1);
    ustDuzen()->addLayout(tarihler);
    QList<RaporCipleri::Cip> cipler;
    // The label serves as both the chip's text and its value, so aralikSec() receives exactly the
    // string that aralik() compares.
    for (const QString& a : OzetRaporHesap::araliklar()) cipler.append({a, a});
    auto* ciplerSatiri = new QHBoxLayout;
    ciplerSatiri->setContentsMargins(16, 8, 16, 4);
    ciplerSatiri->addWidget(new RaporCipleri(cipler, [this](const QString& a) { aralikSec(a); }));
    ustDuzen()->addLayout(ciplerSatiri);

    // The body: the cards and the leading accounts, scrolling as one.
    auto* kaydirma = new QScrollArea;
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setWidgetResizable(true);
    kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* govde = new QWidget;
    govde->setObjectName(QStringLiteral("ozetGovde"));
    auto* gl = new QVBoxLayout(govde);
    gl->setContentsMargins(16, 8, 16, 16);
    gl->setSpacing(12);
    kartlar_ = new RaporOzet(OzetDuzeni{.birim = 260, .enFazla = 3, .aralik = 12, .yukseklik = 112, .kareIkon = true}, {});
    gl->addWidget(kartlar_);
    topCari_ = new QWidget;
    topCari_->setObjectName(QStringLiteral("topCariler"));
    auto* tl = new QVBoxLayout(topCari_);
    tl->setContentsMargins(0, 8, 0, 0);
    tl->setSpacing(8);
    auto* tb = new QLabel(QStringLiteral("En Çok Satış Yapılan Cariler"));
    tb->setObjectName(QStringLiteral("topCariBaslik"));
    Tema::uygula(tb, Tema::MetinRolu::KartBasligi);
    tl->addWidget(tb);
    auto* kutu = new QFrame;
    kutu->setProperty("rol", QStringLiteral("kart"));
    topCariListesi_ = new QVBoxLayout(kutu);
    topCariListesi_->setContentsMargins(0, 4, 0, 4);
    topCariListesi_->setSpacing(0);
    tl->addWidget(kutu);
    gl->addWidget(topCari_);
    gl->addStretch(1);
    kaydirma->setWidget(govde);
    setIcerik(kaydirma);
    setBosGorunum(QStringLiteral("Veri yok."), QStringLiteral("summarize"));

    // The first function reads bas_ and bit_ when it is called, not when it is set here, so
    // changing the fields before yukle() is enough to load another period. The second keeps the
    // answer, draws it and picks the page state from whether there is one.
    yukleyici([this] { return RaporServis().ozet(bas_, bit_); },
              [this](std::optional<EntRapor> r) {
                  rapor_ = std::move(r);
                  goster();
                  return rapor_ ? Durum::Icerik : Durum::Bos;
              });
    // The period fields change before the load starts, while rapor_ still holds the earlier
    // answer. An export at that point would put the new dates over the old figures.
    connect(this, &SayfaTabani::durumDegisti, this, [this](Durum d) {
        if (d == Durum::Yukleniyor) excel_->setEnabled(false);
    });
}

QWidget* Raporlar::ilkOdak() const { return basKutu_; }

void Raporlar::goster()
{
    excel_->setEnabled(rapor_.has_value());
    // Without an answer the earlier cards and rows stay as they are; the loader reports the empty
    // state instead.
    if (!rapor_) return;
    kartlar_->setKartlar(OzetRaporHesap::kartlar(*rapor_));
    // takeAt() hands over the layout item but leaves its widget alive under the parent, so both
    // are deleted. Without this the rows of earlier loads would stay under the new ones.
    while (QLayoutItem* i = topCariListesi_->takeAt(0)) {
        delete i->widget();
        delete i;
    }
    for (qsizetype i = 0; i < rapor_->topCari.size(); ++i) topCariListesi_->addWidget(topCariSatiri(rapor_->topCari[i]));
    // Hides the heading and the frame together when there are no accounts, so no empty box is
    // left.
    topCari_->setVisible(!rapor_->topCari.isEmpty());
}

void Raporlar::aralikSec(const QString& etiket)
{
    // The clock is read at the tap, so a page left open overnight still gets a period ending now.
    // A label that aralik() does not know changes nothing and starts no load.
    const auto a = OzetRaporHesap::aralik(etiket, QDateTime::currentDateTime());
    if (!a) return;
    bas_ = a->first;
    bit_ = a->second;
    basKutu_->setTarih(bas_.date());
    bitKutu_->setTarih(bit_.date());
    yukle();
}

// Waits for the date dialog, then writes the picked value into the chosen end, its box, and loads
// again. A dismissed dialog gives no value and leaves the period and the report untouched.
Kit::Gorev Raporlar::_tarihSec(bool baslangic)
{
    const std::optional<QDateTime> t = co_await raporTarihSec(this, (baslangic ? bas_ : bit_).date(),
                                                              baslangic ? QStringLiteral("Başlangıç") : QStringLiteral("Bitiş"));
    if (!t) co_return;
    (baslangic ? bas_ : bit_) = *t;
    (baslangic ? basKutu_ : bitKutu_)->setTarih(t->date());
    yukle();
}

QCoro::Task<void> Raporlar::_excel()
{
    // Named after the period the page asked for, not after the server's texts. The rows are
    // taken now; the workbook and the save dialog need nothing more of the page.
    const EntRapor bos;
    // This is a plain function that passes on the task of raporExcel(), so the name and the rows
    // are made during the call itself. The blank report stands in when rapor_ is empty, which
    // keeps the optional from being read without a value.
    return ExcelIslemleri::raporExcel(OzetRaporHesap::dosyaAdi(bas_, bit_), OzetRaporHesap::excelSatirlari(rapor_ ? *rapor_ : bos, bas_, bit_));
}
