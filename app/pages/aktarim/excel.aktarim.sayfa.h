#pragma once

#include "library/belgeler/excel.aktarim.h"
#include "library/kit/gorev.h"
#include "library/kit/kayit.modeli.h"
#include "library/kit/sayfa.tabani.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class DaireselGosterge;
class TableWidget;

// Bulk import of stock cards (stokMu) or accounts from a workbook, in three steps on one
// scrolling page: the template, the file with its preview, the options and the transfer in
// batches of 100. The page only reads, shows and sends; the server does the rest.
class ExcelAktarim : public SayfaTabani {
    Q_OBJECT
public:
    explicit ExcelAktarim(bool stokMu, QWidget* parent = nullptr);
    ~ExcelAktarim() override;

    struct SecilenDosya {
        QString ad;
        QByteArray icerik;
    };
    using AcmaDiyalogu = std::function<QCoro::Task<std::optional<SecilenDosya>>(QString baslik)>;
    // Tests answer the open dialog themselves; an empty function restores the real one.
    static void acmaDiyaloguAyarla(AcmaDiyalogu diyalog);

    static constexpr int partiBoyutu = 100;
    static constexpr int onizlemeSiniri = 300;

    [[nodiscard]] bool stokMu() const { return stokMu_; }
    [[nodiscard]] const QList<AktarimSatiri>& satirlar() const { return satirlar_; }
    [[nodiscard]] bool aktariliyor() const { return aktariliyor_; }
    [[nodiscard]] QDate tarih() const { return tarih_; }
    // Transfers ended since the page opened.
    [[nodiscard]] int bitenAktarim() const { return bitenAktarim_; }
    [[nodiscard]] int gecerliSayisi() const;
    [[nodiscard]] int hataliSayisi() const;
    // Valid rows the server has not added or updated yet: what the send button sends. A row is
    // never sent twice once it was added (a code-less row would be created again).
    [[nodiscard]] int gonderilecekSayisi() const;

    // The preview's rows (at most 300, in their shown order) and columns.
    [[nodiscard]] KayitModeli<AktarimSatiri>* model() const { return model_; }

    Kit::Gorev _sablon();
    Kit::Gorev _dosyaSec();
    Kit::Gorev _oku(QString ad, QByteArray icerik);
    Kit::Gorev _aktar();
    Kit::Gorev _tarihSec();

protected:
    QWidget* ilkOdak() const override;

private:
    void ekraniKur();
    // A step card: its number, title, text (into `metin`) and button; `orta` gets the column of
    // the title and the text, for more rows under them.
    QWidget* _adim(int no, const QString& baslik, QLabel*& metin, QPushButton* buton, QVBoxLayout** orta = nullptr);
    QWidget* _ozet();
    void yenile();
    void kolonlariSigdir();
    [[nodiscard]] QString tur() const { return stokMu_ ? QStringLiteral("Stok") : QStringLiteral("Cari"); }

    const bool stokMu_;
    std::optional<QString> dosyaAdi_;
    QList<AktarimSatiri> satirlar_;
    QStringList taninanSutunlar_, taninmayanBasliklar_;
    bool guncelle_ = false;
    QDate tarih_;
    bool aktariliyor_ = false;
    int gonderilen_ = 0;
    int aktarimToplami_ = 0;  // rows of the running or last transfer
    bool bitti_ = false;
    int bitenAktarim_ = 0;

    KayitModeli<AktarimSatiri>* model_ = nullptr;
    QPushButton* sablonButonu_ = nullptr;
    QPushButton* dosyaButonu_ = nullptr;
    QLabel* dosyaMetni_ = nullptr;
    QWidget* adim3_ = nullptr;
    QCheckBox* guncelleKutusu_ = nullptr;
    QPushButton* tarihButonu_ = nullptr;
    QPushButton* aktarButonu_ = nullptr;
    DaireselGosterge* aktarGostergesi_ = nullptr;
    QProgressBar* ilerleme_ = nullptr;
    QWidget* ozet_ = nullptr;
    QLabel* ozetSayilari_[4] = {};
    QLabel* onizlemeBasligi_ = nullptr;
    QLabel* taninanlar_ = nullptr;
    TableWidget* tablo_ = nullptr;
};
