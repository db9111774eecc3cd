/*
 * Builds the invoice editor's form and keeps it in step with a FaturaOlusturDurum, which holds the
 * invoice and does the work. Input goes from a widget to a call on the state; the state answers
 * with signals, and ciz() or satirCiz() writes its values back into the widgets. The widgets are
 * built once, whereas durumKur() can swap the state when a fresh invoice follows a save, so
 * handlers look up durum_ at the time of the call. ac() loads the invoice once the signals are
 * connected, and _kaydet() reports the outcome of a save to the base page.
 */
#include "pages/fatura/fatura.olustur.h"

#include "library/gezinme/dairesel.gosterge.h"
#include "library/bicim/islemler.h"
#include "library/gezinme/navigator.h"
#include "library/kit/enter.h"
#include "library/kit/satir.listesi.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/theme/tema.renk.h"
#include "library/widgets/form.bolum.h"
#include "library/widgets/form.govde.h"
#include "library/widgets/textbox.widget.h"
#include "pages/fatura/fatura.olustur.durum.h"
#include "pages/fatura/ikili.satir.h"
#include "pages/fatura/kalem.dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace FaturaHesap;

namespace {

QString turBasligi(bool alis) { return alis ? QStringLiteral("Alış Faturası") : QStringLiteral("Satış Faturası"); }

// The plain text format keeps a name that happens to contain angle brackets from being rendered as
// rich text.
QLabel* etiket(const QString& metin, QWidget* ust, const QString& ad = {})
{
    auto* l = new QLabel(metin, ust);
    l->setTextFormat(Qt::PlainText);
    if (!ad.isEmpty()) l->setObjectName(ad);
    return l;
}

void renkVer(QLabel* l, const QColor& renk)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, renk);
    l->setPalette(p);
}

// A caption over its input, the way the form's own fields look.
QWidget* baslikli(const QString& baslik, QWidget* girdi, QWidget* ust)
{
    auto* w = new QWidget(ust);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    QLabel* e = etiket(baslik, w);
    e->setProperty("rol", QStringLiteral("alanEtiketi"));
    e->setBuddy(girdi);
    l->addWidget(e);
    l->addWidget(girdi);
    return w;
}

// A short note with a green info icon.
QWidget* notSatiri(QLabel** metin, const QString& ad, QWidget* ust)
{
    auto* w = new QWidget(ust);
    w->setObjectName(ad);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(8);
    auto* ikon = new QLabel(w);
    // Passing the screen's pixel ratio keeps the 16 pixel icon sharp on a scaled display.
    ikon->setPixmap(Ikon::pixmap(QStringLiteral("info_outline"), Tema::Palet::basari, 16, ust->devicePixelRatioF()));
    l->addWidget(ikon, 0, Qt::AlignTop);
    *metin = etiket(QString(), w, ad + QStringLiteral("Metni"));
    (*metin)->setWordWrap(true);
    Tema::uygula(*metin, Tema::MetinRolu::Aciklama);
    l->addWidget(*metin, 1);
    // Hidden until ciz() has a text for it, so an empty note takes no room in the section.
    w->hide();
    return w;
}

// One row of the totals: the caption at the left, the amount at the right.
QWidget* toplamSatiri(QLabel** baslik, QLabel** tutar, const QString& metin, const QString& ad, QWidget* ust)
{
    auto* w = new QWidget(ust);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    QLabel* b = etiket(metin, w, ad + QStringLiteral("Etiketi"));
    Tema::uygula(b, Tema::MetinRolu::Govde);
    l->addWidget(b, 1);
    *tutar = etiket(QString(), w, ad);
    Tema::uygula(*tutar, Tema::MetinRolu::Govde);
    l->addWidget(*tutar, 0, Qt::AlignRight);
    // The caption is handed back to callers that restyle or rewrite it; the others pass null. The
    // amount's pointer is written without a check and must not be null.
    if (baslik) *baslik = b;
    return w;
}

QString tl(double d) { return Islemler::fiyatFormat(d) + QStringLiteral(" ₺"); }

}  // namespace

// The order matters: the widgets come first, then durumKur() connects the state to them, then the
// rights decide on the read-only form, and ac() fills it in last. The title reads the argument's
// alis in the base initialiser, which runs before the argument is moved into the member; the body
// therefore uses acilis_.
FaturaOlustur::FaturaOlustur(SayfaBaglantilari::FaturaAcilisi acilis, QWidget* parent)
    : DuzenlemeSayfasi(turBasligi(acilis.alis), parent), acilis_(std::move(acilis))
{
    setObjectName(QStringLiteral("faturaOlustur"));
    const bool alis = acilis_.alis;
    // Leaving with unsaved changes asks ("Vazgeç" first): the editor has no bound fields, so
    // its state tells the guard of each change.
    setAyrilmaKorumasi(true);
    kaydetButonunuKur(QStringLiteral("Kaydet"), QStringLiteral("save"), Tema::Palet::birincil);
    setKaydedici([this] { return _kaydet(); });

    pdf_ = eylemEkle(QStringLiteral("picture_as_pdf"), QStringLiteral("PDF Önizle"), QStringLiteral("pdfOnizle"));
    connect(pdf_, &QToolButton::clicked, this, [this] { _onizle(); });

    // The account.
    cari_ = new QPushButton(this);
    cari_->setObjectName(QStringLiteral("cari"));
    cari_->setIcon(Ikon::icon(QStringLiteral("person"), Tema::Palet::ikincil, 20));
    cari_->setCursor(Qt::PointingHandCursor);
    cari_->setProperty("rol", QStringLiteral("outlined"));
    connect(cari_, &QPushButton::clicked, this, [this] { _cariSec(); });
    // Enter opens the picker, as Space does.
    Kit::enterIle(cari_, [this] { _cariSec(); });
    QWidget* cariAlani = baslikli(alis ? QStringLiteral("Tedarikçi Ünvan") : QStringLiteral("Cari Ünvan"), cari_, this);
    vergiSatiri_ = etiket(QString(), this, QStringLiteral("vergiSatiri"));
    Tema::uygula(vergiSatiri_, Tema::MetinRolu::Ikincil);
    vergiSatiri_->hide();
    bolumEkle({.baslik = alis ? QStringLiteral("Tedarikçi") : QStringLiteral("Cari"),
               .ikon = Ikon::icon(QStringLiteral("person"), Tema::Palet::birincil, 18)},
              {alan(QStringLiteral("cari"), cariAlani), vergiSatiri_});

    // Payment kind and the invoice's dollar rate.
    odemeTuru_ = new QComboBox(this);
    odemeTuru_->setObjectName(QStringLiteral("odemeTuru"));
    // The kind's code travels as item data, so ciz() finds the entry by code and does not depend
    // on the order of the list.
    for (const OdemeTuru& t : odemeTurleri()) odemeTuru_->addItem(t.ad, t.kod);
    // activated fires for the user's choice and not for setCurrentIndex(), so ciz() can set the
    // box without being taken for a change.
    connect(odemeTuru_, &QComboBox::activated, this, [this](int i) { durum_->setOdemeTuru(odemeTuru_->itemData(i).toLongLong()); });
    // The refresh button and the progress ring share one spot of fixed size, so the rate box keeps
    // its layout when ciz() swaps them.
    kurSag_ = new QStackedWidget(this);
    kurYenile_ = new QToolButton(kurSag_);
    kurYenile_->setObjectName(QStringLiteral("kurYenile"));
    kurYenile_->setToolTip(QStringLiteral("Güncel TCMB kuru"));
    kurYenile_->setIcon(Ikon::icon(QStringLiteral("refresh"), Tema::Palet::birincil, 20));
    kurYenile_->setAutoRaise(true);
    kurYenile_->setCursor(Qt::PointingHandCursor);
    // The true asks for a fresh rate and for a message about the outcome, unlike the quiet
    // requests the state starts itself.
    connect(kurYenile_, &QToolButton::clicked, this, [this] { durum_->kurGetirBaslat(true); });
    kurGosterge_ = new DaireselGosterge(kurSag_, 18);
    kurGosterge_->setObjectName(QStringLiteral("kurGostergesi"));
    kurSag_->addWidget(kurYenile_);
    kurSag_->addWidget(kurGosterge_);
    kurSag_->setFixedSize(32, 32);
    // The true marks the text as typed by the user, which lets the state count it as an unsaved
    // change and protects it from a late server answer.
    kur_ = new TextBoxWidget({.labelText = QStringLiteral("Dolar Kuru"),
                              .suffixIcon = kurSag_,
                              .onChanged = [this](const QString& metin) { durum_->kurMetniDegisti(metin, true); }},
                             this);
    kur_->setObjectName(QStringLiteral("kurKutusu"));
    kur_->lineEdit()->setObjectName(QStringLiteral("kur"));
    kur_->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    QWidget* odemeAlani = baslikli(QStringLiteral("Ödeme Türü"), odemeTuru_, this);
    // Side by side from a section of 560 up: the row is the section less its padding.
    odemeSatiri_ = new IkiliSatir(odemeAlani, kur_, 560 - 2 * FormBolumAyarlari{}.icBosluk, 3, 2, this);
    odemeSatiri_->setObjectName(QStringLiteral("odemeSatiri"));
    pesinSatiri_ = notSatiri(&pesinMetni_, QStringLiteral("pesinNotu"), this);
    kurNotSatiri_ = notSatiri(&kurNotu_, QStringLiteral("kurNotu"), this);
    bolumEkle({.baslik = QStringLiteral("Ödeme"), .ikon = Ikon::icon(QStringLiteral("payments"), Tema::Palet::birincil, 18)},
              {alan(QStringLiteral("odeme"), odemeSatiri_), pesinSatiri_, kurNotSatiri_});

    // The lines.
    arama_ = new TextBoxWidget({.aramaKutusu = true, .aramaOnayla = [this] { _stokAra(); }}, this);
    arama_->setObjectName(QStringLiteral("stokAramaKutusu"));
    arama_->lineEdit()->setObjectName(QStringLiteral("stokArama"));
    // Enter opens the picker (also with an empty search), not the save.
    Kit::enterIle(arama_->lineEdit(), [this] { _stokAra(); });
    bosKalem_ = new QWidget(this);
    bosKalem_->setObjectName(QStringLiteral("bosKalem"));
    {
        auto* l = new QVBoxLayout(bosKalem_);
        l->setContentsMargins(0, 16, 0, 16);
        auto* ikon = new QLabel(bosKalem_);
        ikon->setPixmap(Ikon::pixmap(QStringLiteral("inventory_2"), Tema::Palet::soluk, 40, devicePixelRatioF()));
        l->addWidget(ikon, 0, Qt::AlignHCenter);
        QLabel* m = etiket(QStringLiteral("Yukarıdan stok arayıp ekleyin."), bosKalem_, QStringLiteral("bosKalemMetni"));
        Tema::uygula(m, Tema::MetinRolu::Bos);
        l->addWidget(m, 0, Qt::AlignHCenter);
    }
    // Rows are identified by the line's key and not by its position, which shifts when a line
    // above is removed. Of lines with keys 1, 2 and 3, deleting the second leaves 1 and 3, and
    // both still open the right dialog.
    model_ = new FaturaSatirModeli([](const FaturaSatiri& s) { return qint64(s.anahtar); }, this);
    kalemler_ = new SatirListesi(this);
    kalemler_->setObjectName(QStringLiteral("kalemler"));
    // A tap or Enter opens the line's dialog; Delete asks first, the red button takes the line at once.
    kalemler_->kur(model_, new FaturaSatirDelegate(model_, kalemler_),
                   SatirEylemleri<FaturaSatiri>{
                       .ac = [this](const FaturaSatiri& s) { _duzenle(s.anahtar); },
                       .sil = [this](const FaturaSatiri& s) { durum_->kalemSil(durum_->siraBul(s.anahtar)); },
                       .soru = [](const FaturaSatiri& s) { return SilmeSorusu{.baslik = QStringLiteral("Kalem silinsin mi?"), .mesaj = satirAdi(s.d)}; },
                       .silYeri = [](const QRect& r, const QModelIndex&) { return FaturaSatirDelegate::silYeri(r); },
                   });
    // Lets the view measure one row and use that height for the rest, so the delegate has to keep
    // its rows equally high.
    kalemler_->setUniformItemSizes(true);
    kalemler_->setFrameShape(QFrame::NoFrame);
    kalemler_->setSelectionMode(QAbstractItemView::NoSelection);
    // The lines scroll with the form; without lines the hint stands in their place.
    kalemler_->setBoyuSatirlarca(bosKalem_);
    // The rate's refresh button comes right after the rate.
    setTabOrder(kur_->lineEdit(), kurYenile_);
    setTabOrder(kurYenile_, arama_->lineEdit());
    bolumEkle({.baslik = QStringLiteral("Kalemler"), .ikon = Ikon::icon(QStringLiteral("list_alt"), Tema::Palet::birincil, 18)},
              {arama_, bosKalem_, kalemler_});

    // The totals.
    QWidget* matrahSatiri = toplamSatiri(nullptr, &matrah_, QStringLiteral("Ara Toplam (Matrah)"), QStringLiteral("matrah"), this);
    QWidget* kdvSatiri = toplamSatiri(nullptr, &kdv_, QStringLiteral("KDV"), QStringLiteral("kdvToplam"), this);
    QLabel* genelBaslik = nullptr;
    QWidget* genelSatiri = toplamSatiri(&genelBaslik, &genel_, QStringLiteral("Genel Toplam"), QStringLiteral("genelToplam"), this);
    for (QLabel* l : {genelBaslik, genel_}) {
        l->setFont(Tema::yazi(l->font(), 18, QFont::Bold));
        renkVer(l, Tema::Palet::birincil);
    }
    // The caption stays empty here because it includes the rate, which toplamlariCiz() writes in.
    dolarSatiri_ = toplamSatiri(&dolarEtiketi_, &dolarTutari_, QString(), QStringLiteral("dolarKarsiligi"), this);
    renkVer(dolarEtiketi_, Tema::Palet::ikincil);
    dolarTutari_->setFont(Tema::yazi(dolarTutari_->font(), 14, QFont::Bold));
    renkVer(dolarTutari_, Tema::Palet::basari);
    dolarSatiri_->hide();
    bolumEkle({}, {matrahSatiri, kdvSatiri, genelSatiri, dolarSatiri_});

    // The state has to exist before yazar() can be asked of it. ac() follows once widgets and
    // connections are ready, since doldur() can emit signals before its first wait.
    durumKur();
    if (!durum_->yazar()) saltOkunurKur();
    ac();
}

void FaturaOlustur::saltOkunurKur()
{
    // A reader sees the invoice and prints it; nothing that changes it is offered.
    setSaltOkunur(true);
    cari_->setEnabled(false);
    odemeTuru_->setEnabled(false);
    kur_->lineEdit()->setReadOnly(true);
    kurSag_->hide();
    arama_->hide();
    kalemler_->setSaltOkunur(true);
    // The cast relies on the delegate set in the constructor; another delegate class there would
    // make it invalid.
    static_cast<FaturaSatirDelegate*>(kalemler_->itemDelegate())->setSilinebilir(false);
}

double FaturaOlustur::_sayiOku(const QString& metin) { return sayiOku(metin); }

// Starts a new state from acilis_ and ties its signals to the page. An earlier state is released
// with deleteLater() because _kaydet() comes here right after a call into it, when its code may
// still be unwinding; an immediate delete could pull it away underneath.
void FaturaOlustur::durumKur()
{
    if (durum_) durum_->deleteLater();
    durum_ = new FaturaOlusturDurum(acilis_, this);
    connect(durum_, &FaturaOlusturDurum::degisti, this, &FaturaOlustur::ciz);
    connect(durum_, &FaturaOlusturDurum::kalemDegisti, this, &FaturaOlustur::satirCiz);
    // The rate text has a signal of its own, apart from ciz(), so that a redraw does not rewrite
    // the box while the user is typing in it.
    connect(durum_, &FaturaOlusturDurum::kurYazildi, this, [this](const QString& m) { kur_->setValue(m); });
    connect(durum_, &FaturaOlusturDurum::bildirim, this, [this](const QColor& renk, const QString& m) { bildir(renk, m); });
    connect(durum_, &FaturaOlusturDurum::degistirildi, this, [this] { degisti(); });
}

Kit::Gorev FaturaOlustur::ac()
{
    // A new invoice needs no fetch before it can be shown, so the form stays up while doldur()
    // runs.
    if (!durum_->yeniFatura()) durumGoster(Durum::Yukleniyor);
    co_await durum_->doldur();
    // doldur() returns no result; a failed fetch is read from the state.
    if (durum_->yuklenemedi()) {
        durumGoster(Durum::Hata, QStringLiteral("Fatura yüklenemedi."));
        co_return;
    }
    durumGoster(Durum::Icerik);
    ciz();
}

void FaturaOlustur::yenile()
{
    // Only a failed load is tried again; an editor with its work on screen never reloads it.
    if (durum_->yuklenemedi()) ac();
}

QWidget* FaturaOlustur::ilkOdak() const { return cari_; }

// Brings the form in line with the state after degisti. It takes values from the state and puts
// none back, so an extra run changes nothing.
void FaturaOlustur::ciz()
{
    const FaturaOlusturDurum& d = *durum_;

    const QString unvan = d.cari().unvan.value_or(QString());
    setBaslik(d.baslik());
    cari_->setText(unvan.isEmpty() ? QStringLiteral("Cari seçmek için dokunun") : unvan);
    cari_->setProperty("bos", unvan.isEmpty());
    // Saving and previewing run one at a time.
    pdf_->setEnabled(!d.onizleniyor() && !d.kaydediyor());
    const QString vergi = vergiSatiri(d.cari());
    vergiSatiri_->setText(vergi);
    vergiSatiri_->setVisible(!vergi.isEmpty());

    const int odeme = odemeTuru_->findData(d.odemeTuru());
    // A kind that is not among the entries shows the first one; the state keeps its own value
    // until the user picks.
    odemeTuru_->setCurrentIndex(odeme < 0 ? 0 : odeme);
    // The cast gives both branches one type, as a conditional cannot join pointers to two
    // unrelated widget classes by itself.
    kurSag_->setCurrentWidget(d.kurYukleniyor() ? static_cast<QWidget*>(kurGosterge_) : kurYenile_);
    const QString pesin = pesinNotu(d.odemeTuru(), d.alis());
    pesinMetni_->setText(pesin);
    pesinSatiri_->setVisible(!pesin.isEmpty());
    const QString not_ = d.kurAciklama();
    kurNotu_->setText(not_);
    kurNotSatiri_->setVisible(!not_.isEmpty());

    satirlariYukle();
    toplamlariCiz();
}

// Hands the model a full set of rows, pairing each line with its key and position. The current row
// is noted first, as replacing the records can lose it, and is put back by position, so after a
// delete the next line moves into it. With row 2 current and two lines left, 2 is out of range and
// no row is restored.
void FaturaOlustur::satirlariYukle()
{
    QList<FaturaSatiri> satirlar;
    const QList<EntFisDetay>& detaylar = durum_->detaylar();
    satirlar.reserve(detaylar.size());
    for (int i = 0; i < detaylar.size(); ++i) satirlar.append({durum_->anahtar(i), i, detaylar.at(i)});
    const int guncel = kalemler_->currentIndex().row();
    model_->setKayitlar(std::move(satirlar));
    if (guncel >= 0 && guncel < model_->rowCount()) kalemler_->setCurrentIndex(model_->index(guncel, 0));
}

// Redraws one line without rebuilding the list. The totals and the rate note are refreshed here
// too, because kalemDegisti does not run ciz().
void FaturaOlustur::satirCiz(int sira)
{
    if (sira < 0 || sira >= durum_->detaylar().size()) return;
    model_->koy({durum_->anahtar(sira), sira, durum_->detaylar().at(sira)});
    toplamlariCiz();
    const QString not_ = durum_->kurAciklama();
    kurNotu_->setText(not_);
    kurNotSatiri_->setVisible(!not_.isEmpty());
}

void FaturaOlustur::toplamlariCiz()
{
    const Toplamlar t = durum_->toplamlar();
    matrah_->setText(tl(t.matrah));
    kdv_->setText(tl(t.kdv));
    genel_->setText(tl(t.genel));
    const std::optional<double> dolar = durum_->dolarKarsiligi();
    if (dolar) {
        // Reading kur() without a check counts on dolarKarsiligi() having a value just when there
        // is a rate.
        dolarEtiketi_->setText(QStringLiteral("Dolar karşılığı (kur ") + Islemler::fiyatFormat(*durum_->kur()) + QStringLiteral(")"));
        dolarTutari_->setText(Islemler::fiyatFormat(*dolar) + QStringLiteral(" $"));
    }
    dolarSatiri_->setVisible(dolar.has_value());
}

// The picker is a hook that can be unset, so it is tested before it is called. A picker closed
// without a choice leaves the account as it was.
Kit::Gorev FaturaOlustur::_cariSec()
{
    if (!durum_->yazar() || !SayfaBaglantilari::cariSec) co_return;
    const std::optional<EntCari> secilen = co_await SayfaBaglantilari::cariSec();
    if (!secilen) co_return;
    co_await durum_->cariSecildi(*secilen);
}

Kit::Gorev FaturaOlustur::_stokAra()
{
    if (!durum_->yazar() || !SayfaBaglantilari::stokSec) co_return;
    const std::optional<QList<EntStok>> stoklar = co_await SayfaBaglantilari::stokSec(arama_->text());
    // The search text is cleared whether or not something was picked, and before the lines are
    // added, which can take a while when a rate or a price list has to be fetched.
    arama_->setValue(QString());
    arama_->lineEdit()->clear();
    if (!stoklar || stoklar->isEmpty()) co_return;
    co_await durum_->stoklariEkle(*stoklar);
}

// Takes the key rather than a row, so for a line that is gone by now siraBul() gives a negative
// position and no dialog opens.
Kit::Gorev FaturaOlustur::_duzenle(quint64 anahtar)
{
    if (!durum_->yazar() || durum_->siraBul(anahtar) < 0) co_return;
    co_await Kit::dialogAc<bool>(new KalemDialogu(durum_, anahtar), {.genislik = 400});
}

Kit::Gorev FaturaOlustur::_onizle()
{
    co_await durum_->onizle();
}

// Saves through the state and tells the base page how it went. No id means that the save was
// refused or failed, or that the page is gone. The failure carries an empty text because the state
// shows its own messages.
QCoro::Task<KayitSonucu> FaturaOlustur::_kaydet()
{
    const std::optional<qint64> id = co_await Kit::sahipli(this, durum_->kaydetSessiz());
    if (!id) co_return KayitSonucu::basarisiz(QString());
    // The snack bar stays on the navigator when the page closes.
    bildir(Tema::Palet::basariZemin, QStringLiteral("Fatura kaydedildi."));
    // With a route of its own, the page hands the saved id back as its result.
    if (kendiRotasi()) co_return KayitSonucu::basarili(QVariant::fromValue(*id));
    // In the shell's body there is no page to close: a fresh invoice of the same kind takes its place.
    acilis_ = SayfaBaglantilari::FaturaAcilisi{.alis = acilis_.alis};
    // The state copies acilis_ when it is made, so the blank opening above has to be in place
    // first. The new state does not carry the saved invoice's id and guid, so the next save
    // creates another invoice instead of overwriting this one.
    durumKur();
    ac();
    if (govde()) govde()->scrollArea()->verticalScrollBar()->setValue(0);
    cari_->setFocus(Qt::OtherFocusReason);
    KayitSonucu r = KayitSonucu::basarili();
    // Tells the base page to leave the form up after this success.
    r.kapat = false;
    co_return r;
}

void FaturaOlustur::keyPressEvent(QKeyEvent* e)
{
    // Escape leaves a pushed editor as its back arrow does, through the leave question.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && kendiRotasi()) {
        // Accepting the key keeps it from travelling on to a parent widget as well.
        e->accept();
        iptalEt();
        return;
    }
    DuzenlemeSayfasi::keyPressEvent(e);
}
