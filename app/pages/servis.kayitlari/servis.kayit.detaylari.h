#pragma once

#include "library/kit/kit.h"
#include "library/servisler/liste.yaniti.h"
#include "library/models/ent.servis.h"

class QPushButton;

// One service record with its history: the detail lines the server keeps, newest first (the
// reverse of the server's order). A line opens in the record editor, read-only once saved; the
// plus button adds a line; the picture button opens the record's photos.
//
// Objects: "servisKayitDetaylari", "yeniDetay" (the plus button), "gorseller" (photos).
class ServisKayitDetaylari : public ListeSayfasi<EntServisDetay> {
    Q_OBJECT
public:
    // ekleyebilir: new lines may be added (the open records page); they also need write rights.
    ServisKayitDetaylari(qint64 kayitId, bool ekleyebilir, QWidget* parent = nullptr);

    [[nodiscard]] const EntServisKayit& kayit() const { return kayit_; }
    [[nodiscard]] QPushButton* yeniButonu() const { return yeni_; }

    Kit::Gorev detayEkle();
    Kit::Gorev detayGuncelle(EntServisDetay satir);
    Kit::Gorev resimListMetod();

private:
    struct Veri {
        EntServisKayit kayit;
        QList<EntServisDetay> satirlar;
        std::optional<QString> hata;  // the lines could not be had
    };
    static QCoro::Task<Veri> veriGetir(qint64 kayitId);
    Kit::Gorev yerindeYukle();

    qint64 kayitId_;
    EntServisKayit kayit_;
    QPushButton* yeni_ = nullptr;
};
