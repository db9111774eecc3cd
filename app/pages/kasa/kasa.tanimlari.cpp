/*
 * Shows the cash registers as cards under a summary of how many are active or inactive and what
 * the active ones hold. Each load that succeeds sorts the reply and writes the summary from that
 * same reply, so the counts match the cards. Writers also get handlers to add and edit registers
 * and to delete those without movements; for other users these stay unset. Editing goes through
 * KasaDialog and reloads the list after a save, while deleting is handed to onaylaVeYap with its
 * question and its server call.
 */
#include "library/gezinme/navigator.h"
#include "library/gezinme/showdialogs.h"
#include "library/istek/yetkiler.h"
#include "library/servisler/kasa/servis.kasa.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/liste.kart.model.h"
#include "library/widgets/yuzen.dugme.h"
#include "pages/kasa/kasa.dialog.h"
#include "pages/kasa/kasa.liste.h"
#include "pages/kasa/kasa.ortak.h"
#include "pages/kasa/kasa.tanimlari.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace KasaOrtak;

// --- the list

KasaTanimlari::KasaTanimlari(QWidget* parent)
    : ListeSayfasi<EntKasa>(QStringLiteral("Kasa Tanımları"), parent), yazar_(Yetkiler::yazar(u"kasa"))
{
    setObjectName(QStringLiteral("kasaTanimlari"));
    aramasiz();
    // The write permission is copied into the lambda and kart() is static, so building a card
    // needs nothing from the page.
    kartlar([yazar = yazar_](const EntKasa& k) { return kart(k, yazar); });
    liste()->setObjectName(QStringLiteral("kasaListesi"));

    KasaListe::baslikKur(this, QStringLiteral("account_balance_wallet"), QStringLiteral("Kasa tanımları"),
                         QStringLiteral("Nakit kasa, banka hesapları ve kredi kartı / POS hesapları. Tahsilat, ödeme ve faturalarda "
                                        "bu kasalar seçilir. Hareketi olan kasa silinemez; kullanılmayacaksa pasife alın."));

    // The counts and the total of the loaded registers, over the cards only.
    ozet_ = new QWidget(this);
    ozet_->setObjectName(QStringLiteral("ozet"));
    auto* ol = new QHBoxLayout(ozet_);
    ol->setContentsMargins(16, 4, 16, 0);
    ol->setSpacing(0);
    // Creates its labels as children of ozet_, so it can be used only once ozet_ exists. Plain
    // text format keeps characters such as < from being taken as markup.
    const auto ozetEtiketi = [this](const QString& ad, const QColor& renk, bool kalin) {
        auto* l = new QLabel(ozet_);
        l->setObjectName(ad);
        l->setTextFormat(Qt::PlainText);
        if (kalin) {
            QFont f = l->font();
            f.setWeight(QFont::DemiBold);
            l->setFont(f);
        }
        Tema::renkVer(l, renk);
        return l;
    };
    ozetAktif_ = ozetEtiketi(QStringLiteral("ozetAktif"), Tema::Palet::metin, true);
    ozetPasif_ = ozetEtiketi(QStringLiteral("ozetPasif"), Tema::Palet::soluk, false);
    ozetToplam_ = ozetEtiketi(QStringLiteral("ozetToplam"), Tema::Palet::birincil, true);
    ol->addWidget(ozetAktif_);
    ol->addWidget(ozetPasif_);
    ol->addStretch(1);
    ol->addWidget(ozetToplam_);
    ustDuzen()->addWidget(ozet_);
    // In every state but Icerik the summary is hidden, so the counts of an earlier load do not
    // stand over a page without cards.
    connect(this, &SayfaTabani::durumDegisti, ozet_, [this](Durum d) { ozet_->setVisible(d == Durum::Icerik); });
    // The connection reacts only to a change of state, so the hidden start has to be set by hand.
    ozet_->hide();

    // The summary comes with the registers it counts.
    yanliYukleyici([] { return KasaServis().kasaListesi(true, false); },
                   [this](ListeYaniti<EntKasa> l) {
                       // A failed reply goes on untouched: the summary is not rewritten as if
                       // there were no registers.
                       if (l.basarisiz()) return l;
                       // Sorts the reply in place, so the page receives the registers already in
                       // this order.
                       tanimSirasi(l);
                       ozetiYaz(l);
                       return l;
                   });
    setBosGorunum(QStringLiteral("Henüz kasa yok. 'Yeni Kasa' ile ekleyin (ör. Nakit Kasa, Ziraat Bankası)."),
                  QStringLiteral("account_balance_wallet"));

    if (yazar_) {
        acildi = [this](const EntKasa& k) { _duzenle(k); };
        // The key "sil" is the one kart() gives its delete button; the two texts must stay equal
        // or the button does nothing.
        eylemde = [this](const EntKasa& k, const QString& eylem) {
            if (eylem == QStringLiteral("sil")) _sil(k);
        };
        silinecek = [this](const EntKasa& k) { _sil(k); };
        satirMenusu = [this](const EntKasa& k) {
            // The entries capture the record by value, so they still work on the register the menu
            // was opened for if the list is reloaded meanwhile.
            QList<SatirMenuOgesi> ogeler{{QStringLiteral("Düzenle"), QStringLiteral("edit"), false, [this, k] { _duzenle(k); }}};
            if (k.hareketAdet == 0) ogeler.append({QStringLiteral("Sil"), QStringLiteral("delete"), true, [this, k] { _sil(k); }});
            return ogeler;
        };
        auto* yeni = new YuzenDugme(QStringLiteral("Yeni Kasa"), QStringLiteral("add"), this);
        yeni->setObjectName(QStringLiteral("yeniKasa"));
        yeni->birakYer(liste());
        // An empty optional asks the dialog for a new register.
        connect(yeni, &QPushButton::clicked, this, [this] { _duzenle(std::nullopt); });
    }
}

ListeKartListesi* KasaTanimlari::liste() const
{
    // The cast is not checked at run time, so the view must really be the card list. The
    // constructor calls liste() only after kartlar().
    return static_cast<ListeKartListesi*>(gorunum());
}

KartGorunumu KasaTanimlari::kart(const EntKasa& k, bool yazar)
{
    // An absent balance counts as 0 for the colour: -50 is drawn in tehlike, while 0 and absent
    // are drawn in metin.
    QList<ListeKartSagOge> sag{KasaListe::tutarOgesi(tl(k.bakiye), k.bakiye.value_or(0.0) < 0 ? Tema::Palet::tehlike : Tema::Palet::metin)};
    if (yazar && k.hareketAdet == 0)
        sag.append(KasaListe::eylemOgesi(QStringLiteral("delete"), Tema::Palet::tehlike, QStringLiteral("Sil"), QStringLiteral("sil")));
    KartGorunumu g;
    g.ikon = Ikon::icon(turIkonu(k.tur), Tema::Palet::birincil, 24);
    g.baslik = k.ad.value_or(QString());
    g.altYazi = tanimAltYazi(k);
    g.sagOgeler = sag;
    if (!k.aktif) {
        g.rozet = QStringLiteral("Pasif");
        g.rozetRengi = Tema::Palet::ikincil;
        g.soluk = true;
    }
    return g;
}

void KasaTanimlari::ozetiYaz(const QList<EntKasa>& kasalar)
{
    const TanimOzeti o = tanimOzeti(kasalar);
    ozetAktif_->setText(o.aktif);
    ozetPasif_->setText(o.pasif);
    // With two active registers and no inactive one, pasif is empty and its label is hidden, so it
    // takes no room in the row.
    ozetPasif_->setVisible(!o.pasif.isEmpty());
    ozetToplam_->setText(o.toplam);
}

// The register is taken by value because the coroutine outlives the call that started it; a
// reference into the list could be left dangling by a reload.
Kit::Gorev KasaTanimlari::_duzenle(std::optional<EntKasa> kasa)
{
    const bool kaydedildi = co_await KasaDialog::ac(std::move(kasa));
    if (kaydedildi) yukle();
}

Kit::Gorev KasaTanimlari::_sil(EntKasa kasa)
{
    // The menu and the card button already leave out registers with movements, but silinecek calls
    // this for whatever card it is given, so both conditions are tested again here.
    if (!yazar_ || kasa.hareketAdet != 0) co_return;
    // The operation gets its own copy of the id and needs neither the page nor the record when it
    // runs.
    const qint64 id = kasa.id.value_or(0);
    OnayliIslem sil{.baslik = QStringLiteral("'") + kasa.ad.value_or(QString()) + QStringLiteral("' silinsin mi?"),
                    .mesaj = QStringLiteral("Bu kasanın hiç hareketi yok; kalıcı olarak silinecek."),
                    .islem = [id] { return KasaServis().kasaSil(id); },
                    .basariMetni = QStringLiteral("Kasa silindi.")};
    co_await onaylaVeYap(std::move(sil));
}
