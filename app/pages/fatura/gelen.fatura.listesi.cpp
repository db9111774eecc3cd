/*
 * Lists the e-invoices received in the last days of a chosen span, and lets the user open one as a
 * PDF, accept or reject it, or turn it into a purchase invoice. One function decides which actions
 * an invoice offers, and both the card's buttons and the row menu are built from it. Buttons, menu
 * and opening a card all end in the same dispatcher, which tests the conditions again before it
 * starts a coroutine. The coroutines share a busy flag, so that their server calls do not overlap.
 * The ids of converted invoices are kept in local storage and read back when the page is built.
 */
#include "pages/fatura/gelen.fatura.listesi.h"

#include "library/belgeler/yazdirma.islemleri.h"
#include "library/depo/localstorage.h"
#include "library/gezinme/sayfa.baglantilari.h"
#include "library/gezinme/showdialogs.h"
#include "library/istek/yetkiler.h"
#include "library/kit/dialog.dugmeleri.h"
#include "library/servisler/fatura/servis.fatura.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/theme/tema.renk.h"
#include "library/widgets/liste.kart.delegate.h"
#include "library/widgets/liste.kart.model.h"
#include "library/widgets/textbox.widget.h"
#include "pages/fatura/fatura.olustur.h"
#include "pages/fatura/gelen.fatura.metin.h"

#include <QActionGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A text button of the card.
ListeKartSagOge gelenDugmesi(const char* metin, const char* eylem, const QColor& renk)
{
    // The label holds Turkish letters and so is read as UTF-8; the action name is plain ASCII and
    // comes back unchanged to eylem().
    return {.ikon = {}, .metin = QString::fromUtf8(metin), .renk = renk, .ipucu = {}, .eylem = QString::fromLatin1(eylem)};
}

const QString kAktarilanlar = QStringLiteral("gelenFaturaAlisaAktarilanlar");

// The ids are stored as one text, one id per line. A key never written gives an empty text, and
// skipping empty parts turns that into an empty set instead of a set holding one empty id.
QSet<QString> aktarilanlariOku()
{
    const QStringList l = LocalStorage::instance().getString(kAktarilanlar).value_or(QString()).split(u'\n', Qt::SkipEmptyParts);
    return {l.cbegin(), l.cend()};
}

// Incoming invoices have no number of ours: each document id gets one for the list's rows.
std::function<qint64(const EntGelenFatura&)> belgeKimligi()
{
    // The table sits behind a shared pointer because a std::function may be copied, and every copy
    // must give the same numbers. The first document gets 0 + 1 = 1, the next new one 2. Nothing
    // is removed, so a document keeps its number when the list is loaded again.
    return [k = std::make_shared<QHash<QString, qint64>>()](const EntGelenFatura& g) {
        const auto it = k->constFind(g.documentId);
        if (it != k->constEnd()) return *it;
        const qint64 yeni = k->size() + 1;
        k->insert(g.documentId, yeni);
        return yeni;
    };
}

}  // namespace

GelenFaturaListesi::GelenFaturaListesi(QWidget* parent)
    : ListeSayfasi<EntGelenFatura>(QStringLiteral("Gelen e-Fatura"),
                                   belgeKimligi(), parent),
      aktarilanlar_(aktarilanlariOku())
{
    setObjectName(QStringLiteral("gelenFaturaListesi"));
    // No search: the actions go to the bar of whoever shows the page.
    aramaSatirsiz();
    setBosGorunum(GelenFaturaMetni::bosMetin(_gun), QStringLiteral("inbox"));
    kartlar([this](const EntGelenFatura& g) { return kart(g); });
    // No search row above the cards: the first one keeps the room a search row leaves under it.
    ListeKartDelegate* d = static_cast<ListeKartListesi*>(gorunum())->kartDelegate();
    // Taken from the delegate, changed and set back, so that only the two margins differ from its
    // other measures.
    ListeKartGorunum g = d->gorunum();
    g.listeUstBosluk = 8;
    g.listeAltBosluk = 8;
    d->setGorunum(g);
    eylemde = [this](const EntGelenFatura& g, const QString& ad) { eylem(g, ad); };
    acildi = [this](const EntGelenFatura& g) { eylem(g, QStringLiteral("pdf")); };
    // The card's buttons once more, for the keyboard (the menu key) and a long press.
    satirMenusu = [this](const EntGelenFatura& g) {
        QList<SatirMenuOgesi> m;
        for (const Sunulan& s : sunulanlar(g)) {
            const QString ad = QString::fromLatin1(s.ad);
            // The action keeps its own copies of the invoice and the name, because the loop's
            // variables are gone when the entry is chosen. Only the rejection sets the flag.
            m.append({QString::fromUtf8(s.metin), QString::fromLatin1(s.ikon), ad == QLatin1String("red"), [this, g, ad] { eylem(g, ad); }});
        }
        return m;
    };
    // The day span is read at each load, not captured here, so a new span needs only a new value
    // and another load.
    yukleyici([this] { return FaturaServis().gelenListe(_gun); });

    QToolButton* tarih = eylemEkle(QStringLiteral("date_range"), QStringLiteral("Tarih aralığı"), QStringLiteral("tarihAraligi"));
    tarihMenusu_ = new QMenu(this);
    tarihMenusu_->setObjectName(QStringLiteral("tarihAraligiMenusu"));
    auto* grup = new QActionGroup(tarihMenusu_);
    for (const int g : {7, 30, 90}) {
        QAction* a = tarihMenusu_->addAction(QStringLiteral("Son %1 gün").arg(g));
        // setGun() finds the entry to tick by this name, so the two patterns must stay the same.
        a->setObjectName(QStringLiteral("gun%1").arg(g));
        a->setCheckable(true);
        a->setChecked(g == _gun);
        grup->addAction(a);
        connect(a, &QAction::triggered, this, [this, g] { setGun(g); });
    }
    connect(tarih, &QToolButton::clicked, this, [this, tarih] { tarihMenusu_->popup(tarih->mapToGlobal(QPoint(0, tarih->height()))); });
}

// The span is stored before yukle(), since the loader reads it. Ticking from code does not emit
// triggered, so this does not call itself; setGun(30) ticks "gun30" and unticks the others, even
// when the call did not come from the menu.
void GelenFaturaListesi::setGun(int gun)
{
    _gun = gun;
    for (QAction* a : tarihMenusu_->actions()) a->setChecked(a->objectName() == QStringLiteral("gun%1").arg(gun));
    setBosGorunum(GelenFaturaMetni::bosMetin(_gun), QStringLiteral("inbox"));
    yukle();
}

KartGorunumu GelenFaturaListesi::kart(const EntGelenFatura& g) const
{
    KartGorunumu k{.ikon = Ikon::icon(QStringLiteral("mark_email_unread"), Tema::Palet::birincil, 24),
                   .baslik = GelenFaturaMetni::gonderen(g),
                   .altYazi = GelenFaturaMetni::altSatir(g),
                   .sagOgeler = QList<ListeKartSagOge>{}};
    // The list was given a value just above, so it may be dereferenced; the items appear in the
    // order they are appended.
    QList<ListeKartSagOge>& sag = *k.sagOgeler;
    if (g.yeni) sag.append({.ikon = {}, .metin = QStringLiteral("YENİ"), .renk = Tema::Palet::tehlike});
    sag.append({.ikon = {}, .metin = GelenFaturaMetni::tutar(g), .renk = Tema::Palet::birincil});
    for (const Sunulan& s : sunulanlar(g)) sag.append(gelenDugmesi(s.metin, s.ad, s.renk));
    // An answer cannot be taken back or given twice: the card says which it was.
    const QString yanit = GelenFaturaMetni::yanit(g);
    if (!yanit.isEmpty()) sag.append({.ikon = {}, .metin = yanit, .renk = g.durum == 1 ? Tema::Palet::basari : Tema::Palet::tehlike});
    return k;
}

QList<GelenFaturaListesi::Sunulan> GelenFaturaListesi::sunulanlar(const EntGelenFatura& g) const
{
    // The PDF is offered to everyone. A writer sees all four actions on an invoice neither
    // converted nor answered, and only the PDF once it is both.
    QList<Sunulan> l{{"PDF", "pdf", "picture_as_pdf", Tema::Palet::birincil}};
    // Answering and converting are writes: offered to those who may change invoicing.
    if (!Yetkiler::yazar(u"fatura")) return l;
    if (!aktarilanlar_.contains(g.documentId)) l.append({"Alışa Aktar", "alisaAktar", "move_to_inbox", Tema::Palet::birincil});
    if (GelenFaturaMetni::yanit(g).isEmpty()) {
        l.append({"Kabul", "kabul", "check_circle", Tema::Palet::basari});
        l.append({"Red", "red", "cancel", Tema::Palet::tehlike});
    }
    return l;
}

// The conditions of sunulanlar() are tested again because a button or menu entry may have been
// made before the state changed. The converted ids are the page's current ones, while the answer
// is read from the invoice passed in. A name that matches nothing does nothing.
void GelenFaturaListesi::eylem(const EntGelenFatura& g, const QString& ad)
{
    const bool yazar = Yetkiler::yazar(u"fatura");
    const bool yanitsiz = GelenFaturaMetni::yanit(g).isEmpty();
    if (ad == QLatin1String("pdf")) _pdf(g);
    else if (ad == QLatin1String("alisaAktar") && yazar && !aktarilanlar_.contains(g.documentId)) _alisaAktar(g);
    else if (ad == QLatin1String("kabul") && yazar && yanitsiz) _yanitla(g, true);
    else if (ad == QLatin1String("red") && yazar && yanitsiz) _yanitla(g, false);
}

// The invoice is taken by value, here and in the other actions: the coroutine goes on after
// eylem() has returned, when a reference might no longer hold.
Kit::Gorev GelenFaturaListesi::_pdf(EntGelenFatura g)
{
    if (_mesgul) co_return;
    _mesgul = true;
    bildir(Tema::Palet::bilgiZemin, QStringLiteral("PDF hazırlanıyor…"));
    const std::pair<bool, QString> pdf = co_await FaturaServis().gelenPdf(g.documentId);
    // Released straight after the server's reply, so none of the early returns below can leave the
    // page busy.
    _mesgul = false;
    // Strict decoding: a character that is not base64 gives a failed result instead of the bytes
    // around it. An empty text decodes without an error, which is why emptiness is tested as well.
    const auto cozulen = QByteArray::fromBase64Encoding(pdf.second.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!pdf.first || pdf.second.isEmpty()) {
        bildir(Tema::Palet::tehlikeZemin, QStringLiteral("PDF alınamadı."));
        co_return;
    }
    if (!cozulen || cozulen.decoded.isEmpty()) {
        bildir(Tema::Palet::tehlikeZemin, QStringLiteral("PDF açılamadı."));
        co_return;
    }
    const bool basildi = co_await YazdirmaIslemleri::pdfYazdirSessiz(*cozulen, QStringLiteral("Document"));
    if (!basildi) bildir(Tema::Palet::tehlikeZemin, QStringLiteral("PDF açılamadı."));
}

Kit::Gorev GelenFaturaListesi::_yanitla(EntGelenFatura g, bool kabul)
{
    QString gerekce;
    if (kabul) {
        const std::optional<bool> evet = co_await ShowDialogs::instance().showAlert(GelenFaturaMetni::kabulSorusu(g),
                                                                                   QStringLiteral("Faturayı Kabul Et"), true);
        // Only an explicit yes goes on; a no and a dialog closed without an answer both stop here.
        if (evet != std::optional<bool>(true)) co_return;
    } else {
        const std::optional<QString> cevap = co_await _redGerekce();
        // A cancelled dialog and a reason of blanks alone both end without sending. Trimming is
        // for this test only: the reason goes to the server as typed.
        if (!cevap || cevap->trimmed().isEmpty()) co_return;
        gerekce = *cevap;
    }
    // The questions come first; another action still running turns this one away silently.
    if (_mesgul) co_return;
    // No await stands between the test and this line, so of two answers whose dialogs were open
    // together only one can pass.
    _mesgul = true;
    bildir(Tema::Palet::bilgiZemin, QStringLiteral("Yanıt gönderiliyor…"));
    const std::pair<bool, QString> s = co_await FaturaServis().gelenYanitla(g.documentId, kabul, gerekce);
    _mesgul = false;
    if (s.first) {
        bildir(Tema::Palet::basariZemin, kabul ? QStringLiteral("Fatura kabul edildi.") : QStringLiteral("Fatura reddedildi."));
        // The invoice here is a copy, so the answered state reaches the cards through a new load.
        // After a failure the list stays as it was.
        yukle();
    } else {
        bildir(Tema::Palet::tehlikeZemin, QStringLiteral("İşlem başarısız: ") + s.second);
    }
}

// Gives the text when the user presses the reject button, and nothing when the dialog is
// cancelled. The text may be empty: the dialog closes all the same and the caller refuses it.
QCoro::Task<std::optional<QString>> GelenFaturaListesi::_redGerekce()
{
    auto* d = new SayfaTabani(QStringLiteral("Faturayı Reddet"));
    d->setObjectName(QStringLiteral("redGerekcesi"));
    auto* icerik = new QWidget(d);
    auto* l = new QVBoxLayout(icerik);
    l->setContentsMargins(24, 8, 24, 16);
    l->setSpacing(12);
    auto* aciklama = new QLabel(QStringLiteral("RED bir GİB uygulama yanıtıdır ve GERİ ALINAMAZ. Red gerekçesini yazın:"), icerik);
    aciklama->setObjectName(QStringLiteral("redAciklamasi"));
    aciklama->setTextFormat(Qt::PlainText);
    aciklama->setWordWrap(true);
    l->addWidget(aciklama);
    auto* kutu = new TextBoxWidget({.hintText = QStringLiteral("Red gerekçesi (zorunlu)"), .minLines = 3, .maxLines = 3}, icerik);
    kutu->setObjectName(QStringLiteral("gerekceKutusu"));
    kutu->editor()->setObjectName(QStringLiteral("gerekce"));
    l->addWidget(kutu);
    const Kit::DialogDugmeleri b = Kit::dialogDugmeleri(icerik, l, QStringLiteral("Reddet"), QStringLiteral("reddet"));
    b.iptal->setText(QStringLiteral("Vazgeç"));
    b.onay->setProperty("rol", QStringLiteral("yikici"));
    QObject::connect(b.iptal, &QPushButton::clicked, d, [d] { d->kapat(); });
    QObject::connect(b.onay, &QPushButton::clicked, d, [d, kutu] { d->kapat(kutu->text()); });
    d->setIcerik(icerik);
    co_return co_await Kit::dialogAc<QString>(d, {.genislik = 420});
}

Kit::Gorev GelenFaturaListesi::_alisaAktar(EntGelenFatura g)
{
    if (_mesgul) co_return;
    const std::optional<bool> evet = co_await ShowDialogs::instance().showAlert(GelenFaturaMetni::aktarmaSorusu(g),
                                                                               QStringLiteral("Alış Faturasına Aktar"), true);
    // Tested again after the question, because while it was open another action may have started
    // or the same invoice may have been converted. Without this a second purchase invoice could be
    // created.
    if (evet != std::optional<bool>(true) || _mesgul || aktarilanlar_.contains(g.documentId)) co_return;
    _mesgul = true;
    bildir(Tema::Palet::bilgiZemin, QStringLiteral("Alışa aktarılıyor…"));
    const std::pair<bool, qint64> s =
        co_await FaturaServis().gelenFaturadanAlis(g.gonderenVkn, g.gonderenUnvan, g.invoiceId, g.matrah, g.kdv);
    _mesgul = false;
    // A success without a usable id counts as a failure, since the id is needed to open the new
    // invoice.
    if (!s.first || s.second <= 0) {
        bildir(Tema::Palet::tehlikeZemin, QStringLiteral("Aktarılamadı."));
        co_return;
    }
    // Recorded before the view is refreshed, because sunulanlar() leaves out the conversion by
    // looking in this set.
    aktarilanlar_.insert(g.documentId);
    QStringList kayit(aktarilanlar_.cbegin(), aktarilanlar_.cend());
    // A set has no fixed order; sorted, the same ids always give the same stored text.
    kayit.sort();
    LocalStorage::instance().setString(kAktarilanlar, kayit.join(u'\n'));
    model()->gorunumYenile();
    bildir(Tema::Palet::basariZemin, QStringLiteral("Alış faturası oluşturuldu."));
    SayfaBaglantilari::FaturaAcilisi a;
    // An id of 1 or more makes the editor open the stored invoice instead of starting a new one.
    a.faturaId = s.second;
    a.alis = true;
    // The list is not loaded again after the conversion.
    co_await Kit::sayfaAc<qint64>(new FaturaOlustur(a));
}
