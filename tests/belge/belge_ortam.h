#pragma once

// Documents against the fake server: a local store of company settings, sample records and a
// small real PDF the fake conversion answers with.
#include "kit/ortam.h"

#include "library/depo/localstorage.h"
#include "library/models/ent.cari.h"
#include "library/models/ent.fatura.h"
#include "library/models/ent.teklif.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace belgeortam {

inline QString m(const char* a) { return QString::fromUtf8(a); }

inline void ayarla(const char* anahtar, const QString& deger) { LocalStorage::instance().setString(m(anahtar), deger); }

// A one-page PDF with the given line.
inline QByteArray ornekPdf(const QString& yazi)
{
    QByteArray b;
    QBuffer tampon(&b);
    tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter w(&tampon);
        w.setPageSize(QPageSize(QPageSize::A4));
        QPainter p(&w);
        p.drawText(QPointF(200, 400), yazi);
    }
    return b;
}

inline Tarih tarih(int y, int m, int d) { return Tarih(QDateTime(QDate(y, m, d), QTime(10, 0))); }

inline EntCari cari(const QString& unvan)
{
    EntCari c;
    c.unvan = unvan;
    c.cariKodu = m("C-001");
    c.adres = m("Atatürk Cad. 5");
    c.ilce = m("Çankaya");
    c.il = m("Ankara");
    c.telefon = m("0312 000 00 00");
    c.email = m("info@ornek.example");
    c.vergiDairesi = m("Çankaya");
    c.vergiNo = m("1234567890");
    return c;
}

inline EntFisDetay satir(const char* ad, double miktar, double fiyat, qint64 kdv, double iskonto = 0)
{
    EntFisDetay d;
    d.stokAdi = m(ad);
    d.stokKodu = m("STK");
    d.birimAdi = m("Adet");
    d.miktar = miktar;
    d.birimFiyat = fiyat;
    d.kdvOrani = kdv;
    if (iskonto > 0) d.iskontoTutari = iskonto;
    return d;
}

inline EntFis fis(qint64 tur = 3)
{
    EntFis f;
    f.id = 42;
    f.girisCikisTur = tur;
    f.eklemeTarihi = tarih(2026, 3, 14);
    f.odemeTuru = 1;
    return f;
}

inline EntTeklifDetay teklifSatiri(std::optional<qint64> sira, const char* ad, double miktar, double fiyat)
{
    EntTeklifDetay d;
    d.siraNo = sira;
    d.stokAdi = m(ad);
    d.stokMarka = m("Marka");
    d.stokBirimAdi = m("Adet");
    d.stokMiktar = miktar;
    d.stokBirimFiyat = fiyat;
    d.stokSatirToplam = miktar * fiyat;
    return d;
}

inline EntTeklif teklif(qint64 id = 7, qint64 doviz = 1)
{
    EntTeklif t;
    t.id = id;
    t.dovizTuru = doviz;
    t.teklifTuru = 1;
    t.eklemeTarihi = tarih(2026, 2, 1);
    t.teklifOlusturan = m("Ayşe Demir");
    t.toplam = 1000;
    t.kdvToplam = 200;
    t.genelToplam = 1200;
    t.dovizKuru = 32.5;
    t.tlToplam = 39000;
    return t;
}

}  // namespace belgeortam
