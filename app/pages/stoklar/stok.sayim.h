#pragma once

#include "library/json/json.h"
#include "library/kit/kit.h"
#include "library/models/ent.stok.h"

#include <QDateTime>
#include <QPersistentModelIndex>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeView;
class SayimGecmisi;
class StokSayimDelegate;
class StokSayimModeli;

// The stock count: every stock card with its recorded quantity and an input for the counted
// one, saved together as one numbered count on a chosen date (the server books each
// difference); stocks left empty stay as they are. The history lists past counts and undoes one.
//
// Objects: "stokSayim" (the page), "gecmis", "raporArama" (search), "yalnizSayilanlar" (chip),
// "sayimListesi" (the rows; inputs "sayilan_<stok id>"), "sayimYukleniyor", "urunYok",
// "sayimOzeti", "sayimTarihi", "sayimAciklama", "sayimKaydet". The history dialog:
// "sayimGecmisi", "gecmisListesi", "gecmisBos", "kapat".
class StokSayim : public SayfaTabani {
    Q_OBJECT
public:
    explicit StokSayim(QWidget* parent = nullptr);
    ~StokSayim() override;

    [[nodiscard]] StokSayimModeli* model() const { return model_; }
    [[nodiscard]] QTreeView* liste() const { return liste_; }
    [[nodiscard]] QDateTime tarih() const { return tarih_; }
    [[nodiscard]] bool kaydediliyor() const { return kaydediliyor_; }

    // A load's answer: the stocks sorted, balances stored, typed counts kept.
    void verileriKoy(QList<EntStok> stoklar, SayiHaritasi bakiyeler);

    Kit::Gorev _kaydet();
    Kit::Gorev _gecmis();
    Kit::Gorev tarihSecimi();

    // The text of the save confirmation.
    [[nodiscard]] static QString onayMetni(int sayilan, int farkli, const QDate& tarih);
    // The green note after a saved count, from the server's answer.
    [[nodiscard]] static QString sonucMetni(const JsonNesne& cevap);

protected:
    QWidget* ilkOdak() const override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void guncelle();
    void girdileriAcSonra();
    void girdileriAc();
    void sonrakineGec(qint64 stokId);
    void girdiyeGec(int row);
    Kit::Gorev geriAl(qint64 sayimNo);

    StokSayimModeli* model_ = nullptr;
    StokSayimDelegate* delegate_ = nullptr;
    QTreeView* liste_ = nullptr;
    QStackedWidget* govde_ = nullptr;
    QLabel* bos_ = nullptr;
    QLineEdit* arama_ = nullptr;
    QPushButton* gecmisButonu_ = nullptr;
    QPushButton* yalniz_ = nullptr;
    QLabel* ozet_ = nullptr;
    QPushButton* tarihButonu_ = nullptr;
    QLineEdit* aciklama_ = nullptr;
    QPushButton* kaydet_ = nullptr;

    QDateTime tarih_ = QDateTime::currentDateTime();
    bool yukleniyor_ = true;
    bool kaydediliyor_ = false;
    bool gecmisAciliyor_ = false;
    bool girdiBekliyor_ = false;
    bool aramadanGirdiye_ = false;  // Enter in the search came before the rows
    QList<QPersistentModelIndex> acikGirdiler_;
    QPointer<SayimGecmisi> gecmis_;
};
