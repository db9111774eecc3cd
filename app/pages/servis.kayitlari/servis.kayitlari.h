#pragma once

#include "library/kit/kit.h"
#include "library/servisler/liste.yaniti.h"
#include "library/models/ent.durum.h"
#include "library/models/ent.servis.h"
#include "pages/servis.kayitlari/servis.kayit.kurallari.h"

class QPushButton;
class QTabBar;
class SegmentliSecim;
class ServisPanosu;

// The service records of the menu: the open ones (page 4) or the delivered ones (page 5), as a
// table with one tab per status or as a board with one column per status. The view is kept
// under "servisKayitGorunum" for both pages. A row or a card opens the record's detail lines;
// a card dropped on another column writes a new detail line with the new status.
//
// Objects: "servisKayitlari", "durumSekmeleri", "gorunumSecimi" with its segments "gorunumTablo"
// and "gorunumPano", "servisPanosu",
// "yeniKayit" (the plus button).
class ServisKayitlari : public ListeSayfasi<EntVwServisKayit> {
    Q_OBJECT
public:
    explicit ServisKayitlari(ServisKurallari::KayitModu mod, QWidget* parent = nullptr);

    enum class Gorunum { Tablo = 0, Pano = 1 };
    void setGorunum(Gorunum g);
    [[nodiscard]] Gorunum gorunumModu() const { return gorunum_; }
    [[nodiscard]] ServisPanosu* pano() const { return pano_; }
    [[nodiscard]] QTabBar* sekmeler() const { return sekmeler_; }
    [[nodiscard]] QPushButton* yeniButonu() const { return yeni_; }
    [[nodiscard]] SegmentliSecim* gorunumSecimi() const { return gorunumSecimi_; }
    [[nodiscard]] const QList<EntDurum>& sayfaDurumlari() const { return durumlar_; }

    Kit::Gorev kayitYonetim(EntVwServisKayit kayit);
    Kit::Gorev kayitEkle();
    // A card dropped on a status column.
    Kit::Gorev durumGuncelle(EntVwServisKayit kayit, EntDurum durum);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void gorunumMetinleri();
    struct Veri {
        std::optional<QList<EntDurum>> durumlar;  // only on the page's first load
        ListeYaniti<EntVwServisKayit> kayitlar;
    };
    static QCoro::Task<Veri> veriGetir(bool durumGetir, QString aranan);
    Durum uygula(Veri v);
    void sekmeyiGoster();

    ServisKurallari::KayitModu mod_;
    Gorunum gorunum_ = Gorunum::Tablo;
    bool durumlarAlindi_ = false;
    bool tabloEski_ = false;  // records loaded while the board was shown
    int sekme_ = 0;
    QList<EntDurum> durumlar_;  // "Tümü" first: the page's own copy
    QList<EntVwServisKayit> kayitlar_;
    QTabBar* sekmeler_ = nullptr;
    ServisPanosu* pano_ = nullptr;
    SegmentliSecim* gorunumSecimi_ = nullptr;
    QPushButton* yeni_ = nullptr;
};
