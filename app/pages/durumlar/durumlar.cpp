/*
 * Lists the service statuses and lets users with the needed rights add or edit them in a small
 * dialog. The constructor decides from those rights whether rows open and the plus button exists,
 * and yonetimDialog checks them again before it makes the dialog. DurumYonetim works on its own
 * copy of the status: the text boxes write into it and the saver sends it. The list loads again
 * when the dialog closes, saved or not.
 */
#include "pages/durumlar/durumlar.h"

#include "library/gezinme/showdialogs.h"
#include "library/gezinme/static.h"
#include "library/istek/yetkiler.h"
#include "library/servisler/durum/servis.durum.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/widgets/form.bolum.h"
#include "library/widgets/textbox.widget.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kBasarili = QStringLiteral("İşlem başarıyla tamamlandı!");
const QString kHata = QStringLiteral("İşlem sırasında bir hata oluştu!");

}  // namespace

// The old flag still gates statuses, and a status is a write of the service module.
bool Durumlar::ekleyebilir() { return Static::getYetki().durumEkleyebilsin.value_or(true) && Yetkiler::yazar(u"servis"); }

Durumlar::Durumlar(QWidget* parent)
    : ListeSayfasi<EntDurum>(QStringLiteral("Servis Durumları"), [](const EntDurum& d) { return d.id.value_or(0); }, parent)
{
    setObjectName(QStringLiteral("durumlar"));
    const QIcon ikon = Ikon::icon(QStringLiteral("filter_alt"), Tema::Palet::birincil, 22);
    // Read once for the whole page: a later change of the rights does not add or remove the
    // chevrons or the button until the page is built anew.
    const bool acilir = ekleyebilir();
    // A row that opens nothing shows no chevron.
    kartlar([ikon, acilir](const EntDurum& d) {
        // An unset optional leaves the default chevron, while an empty list puts nothing in its
        // place; the two must not be swapped.
        return KartGorunumu{.ikon = ikon, .baslik = d.durumAdi.value_or(QString()), .altYazi = d.durumAciklamasi,
                            .sagOgeler = acilir ? std::nullopt : std::optional(QList<ListeKartSagOge>{}), .ikonRengi = {}};
    });
    // The search covers both texts. The line break keeps the end of the name and the start of the
    // description from running together into one word.
    setAramaMetni([](const EntDurum& d) { return d.durumAdi.value_or(QString()) + u'\n' + d.durumAciklamasi.value_or(QString()); });
    aramaKutusu()->setPlaceholderText(QStringLiteral("Durum ara"));
    setBosGorunum(QStringLiteral("Tanımlı durum bulunmuyor."), QStringLiteral("filter_alt"));
    setAramaBosMetni(QStringLiteral("Aranan durum bulunamadı."));
    // The load also refreshes the shared list the record editor offers.
    yukleyici([] { return DurumServis().veriListesi(); });
    if (!acilir) {
        // Nor any hover shade over it.
        gorunum()->setAttribute(Qt::WA_Hover, false);
        // Item views receive the mouse on their viewport, so the attribute is cleared there as
        // well as on the view.
        gorunum()->viewport()->setAttribute(Qt::WA_Hover, false);
        gorunum()->setMouseTracking(false);
    }
    if (acilir) {
        // Set only with the permission, so without it a row has no handler from this page. The
        // row's status is copied into the editor, and the list entry itself is not edited.
        acildi = [this](const EntDurum& d) { yonetimDialog(d); };
        yeni_ = new QPushButton(Ikon::icon(QStringLiteral("add"), Qt::white, 24), QString(), this);
        yeni_->setObjectName(QStringLiteral("yeniDurum"));
        yeni_->setToolTip(QStringLiteral("Yeni Durum"));
        yeni_->setAccessibleName(QStringLiteral("Yeni Durum"));
        Tema::rolVer(yeni_, QStringLiteral("fab"));
        yeni_->setIconSize(QSize(24, 24));
        yeni_->setCursor(Qt::PointingHandCursor);
        Kit::sagAltta(yeni_, this);
        connect(yeni_, &QPushButton::clicked, this, [this] { yonetimDialog(std::nullopt); });
    }
}

Kit::Gorev Durumlar::yonetimDialog(std::optional<EntDurum> durum)
{
    // This method is public, so it does not rely on the button or the row handler being absent.
    if (!ekleyebilir()) co_return;
    // The dialog's result is not looked at: the reload below also follows a cancelled edit.
    co_await Kit::dialogAc<bool>(new DurumYonetim(std::move(durum)), {.full = false, .height = 6, .width = 3});
    // The reload after the dialog keeps the rows on screen, so the keyboard goes back to the row it
    // came from; other loads still show the progress.
    setIcerikteYukle(true);
    co_await yukle();
    // Set back only after the awaited load has finished, so the setting covers this reload alone.
    setIcerikteYukle(false);
}

// The title is taken from the parameter because the base class is initialised before durum_. It is
// fixed at opening and does not follow the name as it is typed. With no status given, the form
// works on a default record.
DurumYonetim::DurumYonetim(std::optional<EntDurum> durum, QWidget* parent)
    : DuzenlemeSayfasi(durum ? durum->durumAdi.value_or(QString()) : QStringLiteral("Yeni"), parent), durum_(durum.value_or(EntDurum{}))
{
    setObjectName(QStringLiteral("durumYonetim"));
    auto* ad = new TextBoxWidget({.value = durum_.durumAdi.value_or(QString()), .labelText = QStringLiteral("Durum Adı"),
                                  .prefixIcon = Ikon::icon(QStringLiteral("label"), Tema::Palet::ikincil, 20),
                                  .onChanged = [this](const QString& m) {
                                      // Each change goes straight into durum_, so the saver never
                                      // has to read the boxes; degisti() then tells the page that
                                      // there is something to save.
                                      durum_.durumAdi = m;
                                      degisti();
                                  }});
    ad->setObjectName(QStringLiteral("durumAdi"));
    auto* aciklama = new TextBoxWidget({.value = durum_.durumAciklamasi.value_or(QString()),
                                        .labelText = QStringLiteral("Durum Açıklaması"), .minLines = 2, .maxLines = 4,
                                        .prefixIcon = Ikon::icon(QStringLiteral("notes"), Tema::Palet::ikincil, 20),
                                        .onChanged = [this](const QString& m) {
                                            durum_.durumAciklamasi = m;
                                            degisti();
                                        }});
    aciklama->setObjectName(QStringLiteral("durumAciklamasi"));
    bolumEkle({.baslik = QStringLiteral("Durum Bilgileri"), .ikon = Ikon::icon(QStringLiteral("filter_alt"), Tema::Palet::birincil, 18)},
              {alan(QStringLiteral("durumAdi"), ad), alan(QStringLiteral("durumAciklamasi"), aciklama)});
    // No field is checked: the server says what it refuses.
    setKaydedici([this]() -> QCoro::Task<KayitSonucu> {
        // One call serves both a new and a changed status. The record is sent as typed, so an
        // empty name reaches the server too.
        const bool tamam = co_await DurumServis().ekleGuncelle(durum_);
        if (!tamam) {
            // The alert is awaited, so the failure is reported to the page only after the user has
            // closed it. durum_ keeps what was typed for another try.
            co_await ShowDialogs::instance().showAlert(kHata, QStringLiteral("Uyarı"));
            co_return KayitSonucu::basarisiz(QString());
        }
        ShowDialogs::instance().showSnackBar(Tema::Palet::basariZemin, kBasarili);
        // The value is a bool to match the dialogAc<bool> call that opened this page.
        co_return KayitSonucu::basarili(true);
    });
}
