#pragma once

#include "library/kit/gorev.h"
#include "library/models/ent.cari.h"
#include "library/models/ent.fiyat.listesi.h"
#include "library/models/ent.stok.h"
#include "library/models/ent.teklif.h"
#include "library/servisler/liste.yaniti.h"

#include <QColor>
#include <QList>
#include <QObject>

#include <optional>

// The state of one quote editor and what it does with the server: a new quote's defaults, an
// existing quote or a copy loaded, the currency and dollar rate, stock cards becoming lines, the
// price list, line edits, the side panel's settings and the save. The page owns it and shows it;
// every await ends quietly once the page (and with it this object) is gone.
class TeklifEkleGuncelleDurum : public QObject {
    Q_OBJECT
public:
    // `teklif`: only its id (and customer id) are read, the rest comes from the server; an id
    // below 1 counts as a new quote.
    TeklifEkleGuncelleDurum(std::optional<EntTeklif> teklif, bool kopya, QObject* parent = nullptr);

    // What the load of an existing quote (or of the quote copied) brings.
    struct Yuklenen {
        EntTeklif teklif;
        ListeYaniti<EntTeklifDetay> detaylar;
        EntCari cari;
        bool cariYuklendi = false;
    };
    // An existing quote or a copy: loaded from the server before it is shown.
    [[nodiscard]] bool yuklenecek() const { return id_ >= 1; }
    [[nodiscard]] QCoro::Task<Yuklenen> getir() const;
    // The loaded quote taken in; false (with the text to show in `hata`, or none) when it may not
    // be shown: saving it would add a second quote or drop lines that could not be read.
    bool yuklendi(Yuklenen y, QString& hata);
    // A new quote: today's date, the stored rate and terms, VAT shown.
    void yeniTeklifHazirla();

    [[nodiscard]] const EntTeklif& teklif() const { return teklif_; }
    [[nodiscard]] const EntCari& cari() const { return cari_; }
    [[nodiscard]] const QList<EntTeklifDetay>& detaylar() const { return detaylar_; }
    [[nodiscard]] const QList<EntFiyatListesi>& fiyatListeleri() const { return fiyatListeleri_; }
    [[nodiscard]] std::optional<qint64> seciliListeId() const { return seciliListeId_; }
    [[nodiscard]] bool kurYukleniyor() const { return kurYukleniyor_; }
    [[nodiscard]] bool kopya() const { return kopya_; }
    // Quote readers open a quote to read and print it; every change and the save are for writers.
    [[nodiscard]] bool yazar() const { return yazar_; }
    [[nodiscard]] bool dolar() const { return teklif_.dovizTuru == 2; }
    // The page's title: the customer's name, or "Teklif Oluştur".
    [[nodiscard]] QString baslik() const;
    // The rate box's text (the editor writes it too: a fetched, stored or copied rate).
    [[nodiscard]] const QString& kurMetni() const { return kurMetni_; }
    // The document number prefix of every quote on this machine.
    [[nodiscard]] const QString& onEk() const { return onEk_; }
    // The side panel's number: the prefix and the id, or a note for a quote not saved yet.
    [[nodiscard]] QString fisNo() const;
    // The note under the price-list drop-down.
    [[nodiscard]] QString fiyatListesiNotu() const;

    Kit::Gorev fiyatListeleriniYukle();
    // Fetches the dollar rate into the rate box. A rate typed while the request ran stays: only
    // `tazele` (the button) replaces it, and only the button tells of a failure.
    Kit::Is<void> fetchUsdKur(bool tazele = false);
    Kit::Gorev kurGetir(bool tazele) { co_await fetchUsdKur(tazele); }
    // "Güncel Kuru Getir": the fresh rate, then the totals at it.
    Kit::Gorev guncelKurGetir();
    // The rate box typed into, and left (the rate is taken when the box loses the keyboard).
    void kurYazildi(const QString& metin);
    void kurKutusuBirakildi(const QString& metin);
    Kit::Gorev dovizSecildi(int kod);
    Kit::Gorev fiyatListesiSecildi(std::optional<qint64> id);
    // The list's prices on the lines at these indexes; `sor` asks before changing them.
    Kit::Is<void> listeFiyatUygula(QList<int> indeksler, bool sor);

    // Totals again, then a redraw.
    void detayListele();
    Kit::Gorev stoklariEkle(QList<EntStok> stoklar);
    Kit::Gorev musteriSecildi(EntCari c);
    // A line as the line dialog gave it back; the totals follow.
    void satiriGuncelle(int index, EntTeklifDetay d);
    // An empty line at the end; its index.
    int bosKalemEkle();
    void satirSil(int index);
    // Moves a line to the gap `yeni` (0..n) and renumbers.
    void tasi(int eski, int yeni);

    void onayDegistir();
    void setTarih(const QDate& gun);
    void setOnEk(const QString& onEk);
    void setOlusturan(const QString& metin) { teklif_.teklifOlusturan = metin; }
    void setSartlar(const QString& metin) { teklif_.fisAciklama = metin; }
    void varsayilaniGetir();
    Kit::Gorev varsayilanYap();
    void setProforma(bool on);
    void setKdvGozuksun(bool on);
    // The prefix goes to the company settings when it changed since it was last sent.
    void fisNoOnEkiniGonder();

    // The save check's message (empty when the quote may be sent).
    [[nodiscard]] QString eksikler() const;
    // The quote, its lines and its customer in one request; true when the server took them.
    Kit::Is<bool> kaydet();

Q_SIGNALS:
    // Anything shown changed: redraw.
    void degisti();
    // The editor wrote the rate box.
    void kurYazildiMetin(const QString& metin);
    void bildirim(const QColor& renk, const QString& mesaj);

private:
    void kurYaz(const QString& metin);

    const bool yazar_;
    const qint64 id_;
    const qint64 musteriId_;
    const bool kopya_;
    EntTeklif teklif_;
    EntCari cari_;
    QList<EntTeklifDetay> detaylar_;
    QList<EntFiyatListesi> fiyatListeleri_;
    std::optional<qint64> seciliListeId_;
    QString kurMetni_;
    QString onEk_;
    QString gonderilenOnEk_;
    bool kurYukleniyor_ = false;
    int kurYazimi_ = 0;  // counts the user's edits of the rate box
};
