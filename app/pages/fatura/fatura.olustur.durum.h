#pragma once

#include "library/gezinme/sayfa.baglantilari.h"
#include "library/kit/gorev.h"
#include "pages/fatura/fatura.hesap.h"

#include <QColor>
#include <QObject>

#include <optional>

// The state of one invoice editor and what it does with the server: opening a new or an
// existing invoice, the dollar rate, stock cards becoming lines, the account's price list,
// line edits, and saving. The page owns it and shows it; every await ends quietly once the
// page (and with it this object) is gone.
class FaturaOlusturDurum : public QObject {
    Q_OBJECT
public:
    explicit FaturaOlusturDurum(SayfaBaglantilari::FaturaAcilisi acilis, QObject* parent = nullptr);

    [[nodiscard]] const EntFis& fis() const { return _fis; }
    [[nodiscard]] const EntCari& cari() const { return _cari; }
    [[nodiscard]] const QList<EntFisDetay>& detaylar() const { return _detaylar; }
    [[nodiscard]] bool alis() const { return alis_; }
    [[nodiscard]] bool yeniFatura() const { return acilis_.faturaId < 1; }
    [[nodiscard]] bool yukleniyor() const { return _yukleniyor; }
    // An existing invoice that could not be loaded: nothing may be saved in its place.
    [[nodiscard]] bool yuklenemedi() const { return yuklenemedi_; }
    [[nodiscard]] bool kurYukleniyor() const { return kurIstegi_ > 0; }
    [[nodiscard]] bool onizleniyor() const { return _onizleniyor; }
    [[nodiscard]] bool kaydediyor() const { return kaydediyor_; }
    // The user may write invoices: otherwise the invoice is only shown and printed.
    [[nodiscard]] bool yazar() const { return yazar_; }
    // The invoice is on the server as shown: no change since it was loaded or last saved.
    [[nodiscard]] bool kayitliHali() const { return _fis.id.value_or(0) > 0 && !degisiklik_; }

    [[nodiscard]] QString kurMetni() const { return _kurCtrl; }
    [[nodiscard]] std::optional<double> kur() const { return FaturaHesap::kurOku(_kurCtrl); }
    [[nodiscard]] FaturaHesap::Toplamlar toplamlar() const { return FaturaHesap::toplamlar(_detaylar); }
    [[nodiscard]] std::optional<double> dolarKarsiligi() const { return FaturaHesap::dolarKarsiligi(_cari, _detaylar, kur()); }
    [[nodiscard]] QString kurAciklama() const { return FaturaHesap::kurAciklama(_cari, _detaylar, kur()); }
    [[nodiscard]] qint64 odemeTuru() const { return _fis.odemeTuru.value_or(0); }
    // The page's title: the account's name once there is an account, else the invoice kind.
    [[nodiscard]] QString baslik() const;

    // Runs once when the page opens (again after a failed load, to try once more).
    QCoro::Task<void> doldur();
    // Fetches the rate into the rate field; false when the page went away meanwhile.
    QCoro::Task<bool> kurGetir(bool tazele = false);
    // The same, not waited for (the refresh button, the silent fetch at opening).
    Kit::Gorev kurGetirBaslat(bool tazele);
    // The rate field changed: by the user (kullanici) or by the editor itself. Dollar lines
    // follow every usable rate.
    void kurMetniDegisti(const QString& metin, bool kullanici);

    QCoro::Task<void> stoklariEkle(QList<EntStok> stoklar);
    // The account's price list on the lines of these keys (those still there when it answers).
    QCoro::Task<void> listeFiyatUygula(QList<quint64> anahtarlar, bool sor = false);
    // The account picked for the invoice; with lines and a price list the user is asked whether
    // to reprice them.
    QCoro::Task<void> cariSecildi(EntCari cari);
    void setOdemeTuru(qint64 tur);

    [[nodiscard]] quint64 anahtar(int sira) const { return anahtarlar_.value(sira); }
    [[nodiscard]] int siraBul(quint64 anahtar) const { return int(anahtarlar_.indexOf(anahtar)); }
    void kalemSil(int sira);
    // The line dialog's save: the error when the line cannot take the fields.
    [[nodiscard]] std::optional<QString> kalemKaydet(int sira, const FaturaHesap::KalemFormu& form);

    // Validates and saves without closing: the invoice's id, or nothing (the user was told).
    // One save at a time: a second call while one runs gives nothing at once.
    QCoro::Task<std::optional<qint64>> kaydetSessiz();
    // The preview: a new or changed invoice of a writer is saved first, anything else is
    // shown as it is. Ignored while a preview runs.
    QCoro::Task<void> onizle();

Q_SIGNALS:
    // Anything shown changed: redraw.
    void degisti();
    // One line changed in place (its row and the totals).
    void kalemDegisti(int sira);
    // The editor wrote the rate field (a fetched, given or stored rate).
    void kurYazildi(const QString& metin);
    void bildirim(const QColor& renk, const QString& mesaj);
    // The user changed the invoice (an account, the payment, the rate, lines).
    void degistirildi();

private:
    void kurYaz(const QString& metin);
    void kalemEkle(EntFisDetay d);
    void degisiklikOldu();

    SayfaBaglantilari::FaturaAcilisi acilis_;
    bool alis_ = false;
    EntFis _fis;
    EntCari _cari;
    QList<EntFisDetay> _detaylar;
    QList<quint64> anahtarlar_;  // one per line, so that lines are found again after an await
    quint64 sonAnahtar_ = 0;
    QString _kurCtrl;
    bool _yukleniyor = false;
    bool yuklenemedi_ = false;
    int kurIstegi_ = 0;
    int kullaniciKuru_ = 0;  // counts the user's edits of the rate field
    bool _onizleniyor = false;
    bool kaydediyor_ = false;
    bool yazar_ = false;
    bool degisiklik_ = false;
};
