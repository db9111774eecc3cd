/*
 * Takes a transfer between two registers from the user's input to the booking on the server. ac()
 * loads the registers, gives up with a message when that fails or there are fewer than two, and
 * otherwise opens the dialog over them. The members kaynak_, hedef_, tutar_, aciklama_ and tarih_
 * hold the input; a change of register updates them first, then refills the drop-downs where
 * needed and redraws the preview and the warning. Saving runs aktar(), which checks the input,
 * books the transfer and tells the form how it went.
 */
#include "pages/kasa/kasa.virman.dialog.h"

#include "library/gezinme/showdialogs.h"
#include "library/kit/gorev.h"
#include "library/servisler/kasa/servis.kasa.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/theme/tema.renk.h"
#include "library/widgets/alan.cifti.h"
#include "library/widgets/dolu.kutu.h"
#include "library/widgets/tarih.secici.h"
#include "pages/kasa/kasa.ortak.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace KasaOrtak;

namespace {

// A caption over a control that is not one of the kit's bound fields.
QWidget* etiketAltinda(const QString& etiket, QWidget* girdi, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(Tema::Aralik::xs);
    auto* e = new QLabel(etiket, w);
    // The buddy link lets a mnemonic in the caption move the focus to the control.
    e->setBuddy(girdi);
    Tema::rolVer(e, QStringLiteral("alanEtiketi"));
    l->addWidget(e);
    l->addWidget(girdi);
    return w;
}

// A line that keeps its height while it has no text or is hidden.
QLabel* ayrilmisSatir(const QString& ad, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(ad);
    l->setTextFormat(Qt::PlainText);
    // One line of the label's font covers the case of an empty text; the size policy below covers
    // the hidden label. Without both, the dialog's layout would shift as the preview and the
    // warning come and go.
    l->setMinimumHeight(l->fontMetrics().lineSpacing());
    // sizePolicy() returns a copy, so the changed policy has to be set back on the label.
    QSizePolicy p = l->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    l->setSizePolicy(p);
    return l;
}

}  // namespace

QCoro::Task<bool> KasaVirmanDialog::ac(QWidget* cagiran)
{
    // The page that asked may be gone by the time the registers come: then nothing opens.
    const std::optional<ListeYaniti<EntKasa>> gelen = co_await Kit::sahipli(cagiran, KasaServis().kasaListesi());
    if (!gelen) co_return false;
    // Refers into gelen, which lives in the coroutine's frame and so stays valid across the waits
    // below.
    const ListeYaniti<EntKasa>& kasalar = *gelen;
    // Registers that could not be read are no reason to add one.
    if (kasalar.basarisiz()) {
        co_await ShowDialogs::instance().showAlert(QStringLiteral("Kasalar alınamadı; aktarım yapılamıyor.\n") + kasalar.hata(),
                                                   QStringLiteral("Uyarı"));
        co_return false;
    }
    if (kasalar.size() < 2) {
        co_await ShowDialogs::instance().showAlert(
            QStringLiteral("Aktarım için en az iki kasa gerekli (ör. Nakit ve Banka). Önce kasa ekleyin."), QStringLiteral("Uyarı"));
        co_return false;
    }
    // No value means that the dialog closed without a result; this counts as not saved, so the
    // caller does not reload.
    const std::optional<bool> sonuc = co_await Kit::dialogAc<bool>(new KasaVirmanDialog(kasalar), {.genislik = 460});
    co_return sonuc.value_or(false);
}

KasaVirmanDialog::KasaVirmanDialog(QList<EntKasa> kasalar, QWidget* parent)
    : DuzenlemeSayfasi(QStringLiteral("Kasalar Arası Aktarım"), parent),
      kasalar_(std::move(kasalar)),
      tarih_(QDateTime::currentDateTime())
{
    setObjectName(QStringLiteral("kasaVirmanDialog"));
    // Only the ids are set here; the drop-downs do not exist yet and take them over in
    // secimleriKur() at the end of the constructor.
    const VirmanSecimi s = varsayilanSecim(kasalar_);
    kaynak_ = s.kaynak;
    hedef_ = s.hedef;

    auto* yardim = Tema::duzYazi(
        QStringLiteral("Örn. bankadan nakit çekme ya da kasadaki parayı bankaya yatırma. Cari hesapları etkilemez."),
        Tema::MetinRolu::Aciklama, this);

    kaynakSecim_ = new QComboBox(this);
    kaynakSecim_->setObjectName(QStringLiteral("kaynak"));
    yon_ = new QToolButton(this);
    yon_->setObjectName(QStringLiteral("yonDegistir"));
    yon_->setIcon(Ikon::icon(QStringLiteral("swap_vert"), Tema::Palet::birincil, 24));
    yon_->setIconSize(QSize(24, 24));
    yon_->setAutoRaise(true);
    yon_->setToolTip(QStringLiteral("Yönü değiştir"));
    auto* yonSatiri = new QWidget(this);
    auto* yl = new QHBoxLayout(yonSatiri);
    yl->setContentsMargins(0, 0, 0, 0);
    yl->addWidget(yon_, 0, Qt::AlignHCenter);
    hedefSecim_ = new QComboBox(this);
    hedefSecim_->setObjectName(QStringLiteral("hedef"));

    TutarAyari ta;
    // An empty box is an error here, not 0, and gives the same message as a text that cannot be
    // read.
    ta.bos = TutarAyari::Bos::Hata;
    ta.bosHatasi = QStringLiteral("Tutarı yazın.");
    ta.gecersizHatasi = QStringLiteral("Tutarı yazın.");
    QWidget* tutar = tutarAlani(QStringLiteral("tutar"), QStringLiteral("Tutar"),
                                {[this] { return tutar_; }, [this](const std::optional<double>& v) { tutar_ = v; }}, ta);
    QWidget* aciklama = metinAlani(QStringLiteral("aciklama"), QStringLiteral("Açıklama (isteğe bağlı)"),
                                   {[this] { return aciklama_; }, [this](const QString& v) { aciklama_ = v; }},
                                   {.yerTutucu = QStringLiteral("ör. ATM'den nakit çekim")});
    // The day is picked; the time of opening stays (the server takes the day only).
    QWidget* tarih = seciciAlani<QDate>(
        QStringLiteral("tarih"), QStringLiteral("Tarih"),
        {[this] { return tarih_.date(); }, [this](const QDate& d) { tarih_ = QDateTime(d, tarih_.time()); }},
        [](const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); },
        [](QDate d) -> QCoro::Task<std::optional<QDate>> {
            TarihSeciciAyarlari a;
            a.baslangic = d;
            // Today is the last day given to the picker, so that a transfer is not dated ahead.
            a.son = QDate::currentDate();
            a.yardim = QStringLiteral("Aktarım tarihi");
            return tarihSec(std::move(a));
        });

    onizleme_ = new DoluKutu(Tema::alfa(Tema::Palet::birincil, 0.06), Tema::Aralik::s, this);
    onizleme_->setObjectName(QStringLiteral("onizleme"));
    // Keeps the box's place in the layout while ciz() hides it.
    QSizePolicy op = onizleme_->sizePolicy();
    op.setRetainSizeWhenHidden(true);
    onizleme_->setSizePolicy(op);
    auto* ol = new QVBoxLayout(onizleme_);
    ol->setContentsMargins(Tema::Aralik::m, Tema::Aralik::s, Tema::Aralik::m, Tema::Aralik::s);
    onizlemeKaynak_ = ayrilmisSatir(QStringLiteral("onizlemeKaynak"), onizleme_);
    Tema::renkVer(onizlemeKaynak_, Tema::Palet::cikis);
    onizlemeHedef_ = ayrilmisSatir(QStringLiteral("onizlemeHedef"), onizleme_);
    Tema::renkVer(onizlemeHedef_, Tema::Palet::giris);
    ol->addWidget(onizlemeKaynak_);
    ol->addWidget(onizlemeHedef_);
    // The warning's text never changes: its two wrapped lines are held while it is hidden.
    uyari_ = ayrilmisSatir(QStringLiteral("uyari"), this);
    uyari_->setWordWrap(true);
    uyari_->setText(virmanUyariMetni);
    Tema::renkVer(uyari_, Tema::Palet::uyari);

    ekle({yardim, alan(QStringLiteral("kaynak"), etiketAltinda(QStringLiteral("Nereden (kaynak kasa)"), kaynakSecim_, this)), yonSatiri,
          alan(QStringLiteral("hedef"), etiketAltinda(QStringLiteral("Nereye (hedef kasa)"), hedefSecim_, this)), tutar,
          new AlanCifti(aciklama, tarih, {.esik = 360, .solPay = 3, .sagPay = 2}, this), onizleme_, uyari_});
    kaydetButonunuKur(QStringLiteral("Aktar"), QStringLiteral("check"), Tema::Palet::birincil);
    // The guard only drops an answer that comes after the dialog has gone; it does not call back a
    // transfer the server has already booked.
    setKaydedici([this] { return korunanKayit(aktar()); });

    // Redraws on each change of the text, so the preview and the warning follow the typing.
    connect(tutarKutusu(), &QLineEdit::textChanged, this, [this] { ciz(); });
    // activated is sent only for a choice made by the user, not for clear() or setCurrentIndex(),
    // so refilling the lists in secimleriKur() does not run this handler again.
    connect(kaynakSecim_, &QComboBox::activated, this, [this](int i) {
        // Choosing the current target as the new source would make both equal: with 1 to 2 on
        // screen, picking 2 as source makes kaynakDegisti() move the target off 2.
        const VirmanSecimi s = kaynakDegisti(kasalar_, {kaynak_, hedef_}, kaynakSecim_->itemData(i).toLongLong());
        kaynak_ = s.kaynak;
        hedef_ = s.hedef;
        // The drop-downs are not bound fields of the kit, so the change is reported to the form by
        // hand.
        degisti();
        // Needed after each change of source, because the target list leaves the source out.
        secimleriKur();
        ciz();
    });
    // A new target needs no refill: the source list offers all registers, and the target list
    // depends on the source alone.
    connect(hedefSecim_, &QComboBox::activated, this, [this](int i) {
        hedef_ = hedefSecim_->itemData(i).toLongLong();
        degisti();
        ciz();
    });
    connect(yon_, &QToolButton::clicked, this, [this] {
        // Turns 1 to 2 into 2 to 1. Both lists are then rebuilt, since the register left out of
        // the target list is now another one.
        std::swap(kaynak_, hedef_);
        degisti();
        secimleriKur();
        ciz();
    });
    // Comes last because these two calls use the drop-downs, the amount box, the preview and the
    // warning built above.
    secimleriKur();
    ciz();
}

QWidget* KasaVirmanDialog::ilkOdak() const { return tutarKutusu(); }

// The amount field holds its line edit with the unit beside it: the box is its focus proxy.
QLineEdit* KasaVirmanDialog::tutarKutusu() const
{
    // Tries the input itself first and then its focus proxy; the result is null when neither is a
    // line edit.
    QWidget* g = girdi(QStringLiteral("tutar"));
    auto* e = qobject_cast<QLineEdit*>(g);
    return e ? e : qobject_cast<QLineEdit*>(g ? g->focusProxy() : nullptr);
}

// Rebuilds both lists from kasalar_ and selects again by id, so the members decide what is shown,
// not the earlier positions in the lists.
void KasaVirmanDialog::secimleriKur()
{
    const auto doldur = [this](QComboBox* c, std::optional<qint64> secili, std::optional<qint64> haric) {
        c->clear();
        for (const EntKasa& k : kasalar_) {
            // An empty haric skips nothing, which gives the source list all registers. With source
            // 1, the target list has all but register 1.
            if (haric && k.id == haric) continue;
            const QString metin = k.ad.value_or(QString()) + QStringLiteral("   ") + tl(k.bakiye);
            // The id is stored as the item's data; the handlers read it back from there and
            // findData() searches for it below.
            c->addItem(Ikon::icon(turIkonu(k.tur), Tema::Palet::birincil, 18), metin, k.id.value_or(0));
            if (k.bakiye.value_or(0.0) < 0) c->setItemData(c->count() - 1, Tema::Palet::tehlike, Qt::ForegroundRole);
        }
        // Index -1 shows no selection. findData() also returns -1 for an id that is not in the
        // list, so the drop-down then stays empty rather than showing another register.
        c->setCurrentIndex(secili ? c->findData(*secili) : -1);
    };
    doldur(kaynakSecim_, kaynak_, std::nullopt);
    doldur(hedefSecim_, hedef_, kaynak_);
}

void KasaVirmanDialog::ciz()
{
    // Reads the text in the box rather than tutar_, so the preview does not depend on when the
    // form writes the member.
    const std::optional<double> tutar = virmanTutariOku(tutarKutusu()->text());
    const VirmanSecimi s{kaynak_, hedef_};
    const auto o = virmanOnizleme(kasalar_, s, tutar);
    onizleme_->setVisible(o.has_value());
    // Without a preview the old texts stay in the labels, which are hidden along with their box.
    if (o) {
        onizlemeKaynak_->setText(o->first);
        onizlemeHedef_->setText(o->second);
    }
    // Only whether a warning exists matters here; its text was set once in the constructor.
    uyari_->setVisible(!virmanUyarisi(kasalar_, s, tutar).isEmpty());
}

Kit::Is<KayitSonucu> KasaVirmanDialog::aktar()
{
    // Everything below relies on this check: kaynak_, hedef_ and tutar_ are dereferenced without
    // another test, so virmanHatasi() has to report each one that is missing.
    const QString hata = virmanHatasi({kaynak_, hedef_}, tutar_);
    if (!hata.isEmpty()) {
        // A zero amount passes the box's own check: its message goes under it.
        if (kaynak_ && hedef_ && *kaynak_ != *hedef_) co_return KayitSonucu::basarisiz({}, {{QStringLiteral("tutar"), hata}});
        // Here a register is missing or both are the same, so the message belongs to the form as a
        // whole and not to the amount field.
        co_return KayitSonucu::basarisiz(hata);
    }
    // The names and the amount are copied before the wait, so the success message tells what was
    // sent, whatever the members hold when the answer comes.
    const EntKasa* k = kasaBul(kasalar_, kaynak_);
    const EntKasa* h = kasaBul(kasalar_, hedef_);
    const QString kaynakAdi = k ? k->ad.value_or(QString()) : QString();
    const QString hedefAdi = h ? h->ad.value_or(QString()) : QString();
    const double tutar = *tutar_;
    const VirmanKaydi sonuc = co_await KasaServis().virmanKaydi(*kaynak_, *hedef_, tutar, aciklama_, tarih_);
    // On a failure the client has told the user why; the inputs stay for another try.
    if (!sonuc.kaydedildi) co_return Kit::kayitSonucu(false);
    // The message needs the number, so this path is taken only when the answer carries one.
    if (sonuc.virmanNo) co_return KayitSonucu::basarili(true).bildirimle(virmanKaydedildi(*sonuc.virmanNo, tutar, kaynakAdi, hedefAdi));
    // Booked, but the answer carried no number: close anyway, so the same transfer is not sent twice.
    ShowDialogs::instance().showSnackBar(Tema::Palet::uyariZemin,
                                         QStringLiteral("Aktarım kaydedildi, numarası alınamadı. Listeden kontrol edin."));
    // Reported as a success, so ac() can answer true and the list behind is loaded again, where
    // the notice sends the user to look.
    co_return KayitSonucu::basarili(true);
}
