// Sample technical service: statuses, service records with their history on the customers'
// current accounts, and the customers whose products' licence end dates are tracked.
#include "sampledata.h"
#include "ticari.durum.h"

#include <QDateTime>
#include <QUrl>

#include <cstring>

#include <algorithm>

namespace {

using namespace ornek;
using Istek = FakeApiServer::Istek;

// The lines are kept in the order they were added, and the last one stands for the record's
// current state: status, delivery and last change are read from it, not from the header.
struct ServisKaydi {
    QJsonObject baslik;  // id, musteriId, kayitBaslik, eklemeTarihi, ekleyenKullaniciId, aktiflik, kullaniciId
    std::vector<QJsonObject> detaylar;
};

// One mutex guards all the maps and the counter, and the route handlers take it before touching
// them. Where the shared book is needed as well, this lock comes first and the book's second, as
// in satir; the opposite order elsewhere could deadlock.
struct ServisDefteri {
    std::mutex kilit;
    std::map<int, QJsonObject> durumlar;
    std::map<int, ServisKaydi> kayitlar;
    std::map<int, QJsonObject> musteriler;
    // Pictures of the records: record id -> (file name, bytes) in upload order.
    std::map<int, std::vector<std::pair<QString, std::string>>> gorseller;
    // Statuses, records, their lines and customers draw from this one counter, so an id is unique
    // across all four kinds.
    int sonId = 0;
    // Not atomic, so it needs the lock held, or the filling phase before other threads can reach
    // the book.
    int yeniId() { return ++sonId; }
};

// Counts days backwards: zaman(2, 9, 15) is 09:15 on the day before yesterday.
QString zaman(int geriGun, int saat, int dakika = 0)
{
    return QDateTime(QDate::currentDate().addDays(-geriGun), QTime(saat, dakika)).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

// Counts days forwards, the opposite of zaman: gun(18) is midnight 18 days ahead, gun(-12)
// midnight 12 days ago.
QString gun(int ileriGun) { return QDateTime(QDate::currentDate().addDays(ileriGun), QTime(0, 0)).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")); }

// Any id but 2, the 0 of a missing value included, gives the administrator's name.
QString kullaniciAdi(int id) { return id == 2 ? QStringLiteral("Mehmet Yıldırım") : QStringLiteral("Yönetici Hesabı"); }

// The order of the rows matters: ids rise with it, and kayitlariDoldur picks a status by its
// position in this list.
void durumlariDoldur(ServisDefteri& sd)
{
    const char* durumlar[][2] = {{"Teslim Alındı", "Cihaz müşteriden teslim alındı, ön kontrol bekliyor"},
                                 {"Arıza Tespiti", "Teknisyen arızayı inceliyor"},
                                 {"Parça Bekleniyor", "Yedek parça siparişi verildi"},
                                 {"Onarımda", "Onarım sürüyor"},
                                 {"Hazır", "Onarım tamamlandı, müşteriye haber verildi"},
                                 {"Teslim Edildi", "Cihaz müşteriye teslim edildi"}};
    for (const auto& [ad, aciklama] : durumlar) {
        const int id = sd.yeniId();
        sd.durumlar[id] = QJsonObject{{"id", id},
                                      {"durumAdi", QString::fromUtf8(ad)},
                                      {"durumAciklamasi", QString::fromUtf8(aciklama)},
                                      {"ekleyenKullaniciId", 1},
                                      {"eklemeTarihi", zaman(200, 9)},
                                      {"aktiflik", true}};
    }
}

void kayitlariDoldur(ServisDefteri& sd)
{
    // The ids are copied in a block of their own, so the shared book is unlocked again before the
    // records are built.
    std::vector<int> cariIdleri;
    {
        Defter& d = defter();
        std::lock_guard k(d.kilit);
        // Accounts of type 2 get no service jobs.
        for (const auto& [id, c] : d.cariler)
            if (c.value("cariTipi").toInt() != 2) cariIdleri.push_back(id);
    }
    // Without a customer there is nobody to own a job, and the modulo below would divide by zero;
    // the records then stay empty.
    if (cariIdleri.empty()) return;
    // Each job walks through statuses 1.. up to its last one, a day or two apart.
    const struct {
        const char* baslik;
        int geri;
        int sonDurum;  // index into the statuses, 0-based
        int kullanici;
        // Jobs with fewer than four lines leave the remaining slots null, and the loop below stops
        // at the first null.
        const char* satirlar[4];
    } isler[] = {
        {"Yazıcı kağıt sıkıştırıyor", 2, 1, 1, {"Cihaz kablosuyla teslim alındı.", "Besleme silindiri aşınmış."}},
        {"Dizüstü bilgisayar açılmıyor", 6, 2, 2,
         {"Adaptörüyle teslim alındı, çizikler fotoğraflandı.", "Anakart şarj entegresi arızalı.", "Entegre siparişi verildi."}},
        {"POS cihazı ekran arızası", 9, 3, 1,
         {"Teslim alındı.", "Dokunmatik panel çatlak.", "Panel tedarikçiden istendi.", "Panel değiştiriliyor."}},
        {"Sunucu disk değişimi", 12, 4, 2, {"RAID uyarısı ile geldi.", "2 numaralı disk arızalı.", "Yeni disk takıldı, eşitleme sürüyor.", "Eşitleme bitti, testler tamam."}},
        {"Barkod okuyucu bağlantı sorunu", 20, 5, 1, {"Teslim alındı.", "Kablo kopuk.", "Kablo değiştirildi.", "Müşteriye teslim edildi."}},
        {"Kasa terazisi kalibrasyonu", 31, 5, 2, {"Teslim alındı.", "Kalibrasyon sapması 15 gr.", "Kalibre edildi.", "Teslim edildi."}},
        {"Klima kumandası çalışmıyor", 4, 0, 1, {"Pil yuvası oksitlenmiş, teslim alındı."}},
        {"Güvenlik kamerası görüntü vermiyor", 15, 2, 2, {"4 kanal kayıt cihazıyla geldi.", "Kanal 3 kartı arızalı.", "Kart siparişte."}},
    };
    // The map gives the ids in rising order, so position 0 is the first status added and sonDurum
    // can index this list directly.
    std::vector<int> durumIdleri;
    for (const auto& [id, dur] : sd.durumlar) durumIdleri.push_back(id);
    int sira = 0;
    for (const auto& is : isler) {
        ServisKaydi k;
        const int id = sd.yeniId();
        // Jobs go round the customers in turn: with three customers, the fourth job belongs to the
        // first again.
        const int cariId = cariIdleri[static_cast<size_t>(sira++) % cariIdleri.size()];
        // sira has already been raised for this job, so the first one is stamped 10:15; the modulo
        // keeps the hours between 9 and 15.
        k.baslik = QJsonObject{{"id", id},
                               {"musteriId", cariId},
                               {"kayitBaslik", QString::fromUtf8(is.baslik)},
                               {"eklemeTarihi", zaman(is.geri, 9 + sira % 7, 15)},
                               {"ekleyenKullaniciId", 1},
                               {"aktiflik", true},
                               {"kullaniciId", is.kullanici}};
        // Ends at the job's last status, after four lines or at the first empty slot, whichever
        // comes first.
        for (int i = 0; i <= is.sonDurum && i < 4 && is.satirlar[i]; ++i) {
            // With sonDurum 5 the first three lines take statuses 0, 1 and 2 and the fourth takes
            // 5, so the job ends as delivered although it has fewer lines than statuses.
            const bool son = i == 3 || i == is.sonDurum;  // the fourth line jumps to the job's last status
            const int durum = durumIdleri[static_cast<size_t>(son ? is.sonDurum : i)];
            k.detaylar.push_back(QJsonObject{{"id", sd.yeniId()},
                                             {"kayitId", id},
                                             {"detayIcerik", QString::fromUtf8(is.satirlar[i])},
                                             {"eklemeTarihi", zaman(std::max(0, is.geri - i * 2), 10 + i, 40)},
                                             {"ekleyenKullaniciId", i % 2 ? 2 : 1},
                                             {"durumId", durum},
                                             {"teslimEdildi", is.sonDurum == 5 && i == 3}});
        }
        sd.kayitlar[id] = k;
    }
}

void musterileriDoldur(ServisDefteri& sd)
{
    const struct {
        const char* kod;
        const char* unvan;
        const char* tel;
        const char* vkn;
        const char* vd;
        const char* mail;
        const char* urunler[3];
        // Matches urunler by position; the 0 beside an empty product slot is not read, because the
        // loop stops there.
        int bitis[3];  // days from today; below 0 already ended
    } musteriler[] = {
        {"M-001", "Yıldız Gıda Sanayi ve Ticaret Ltd. Şti.", "0216 555 10 20", "9870012345", "Kadıköy", "bilgi@yildizgida.com.tr",
         {"Ön Muhasebe Lisansı (5 kullanıcı)", "Yıllık Bakım Sözleşmesi", "Yedekleme Hizmeti"}, {-12, 18, 210}},
        {"M-002", "Öztürk İnşaat Taahhüt A.Ş.", "0312 444 32 10", "6540098765", "Çankaya", "muhasebe@ozturkinsaat.com.tr",
         {"e-Fatura Entegrasyonu", "Antivirüs Kurumsal (25 cihaz)", nullptr}, {95, -3, 0}},
        {"M-003", "Ege Mermer Granit İthalat İhracat A.Ş.", "0232 310 45 67", "3210045678", "Bornova", "it@egemermer.com.tr",
         {"Sunucu Bakım Paketi", "Alan Adı ve SSL", nullptr}, {27, 340, 0}},
        {"M-004", "Ayşe Kılıç", "0532 111 22 33", nullptr, nullptr, "ayse.kilic@eposta.com.tr", {"Ön Muhasebe Lisansı (1 kullanıcı)", nullptr, nullptr}, {5, 0, 0}},
        {"M-005", "Kapadokya Turizm Otelcilik A.Ş.", "0384 271 00 90", "7410036925", "Ürgüp", "teknik@kapadokyaotel.com.tr",
         {"Otel Yönetim Yazılımı", "Kamera Sistemi Bakımı", "Kablosuz Ağ Bakımı"}, {150, -45, 60}},
        {"M-006", "Emre Koç Bilgisayar", "0258 212 33 44", "1470025836", "Pamukkale", "emre@kocbilgisayar.com.tr", {nullptr, nullptr, nullptr}, {0, 0, 0}},
    };
    for (const auto& m : musteriler) {
        const int id = sd.yeniId();
        QJsonArray urunler;
        for (int i = 0; i < 3 && m.urunler[i]; ++i) {
            // The product id is a double because it does not fit a 32-bit int; id * 1000 + i keeps
            // the products of different customers apart. The licence starts 365 days before its
            // end, so an end of -12 means it began 377 days ago.
            urunler.append(QJsonObject{{"urunId", 1700000000000.0 + id * 1000 + i},
                                       {"urunAdi", QString::fromUtf8(m.urunler[i])},
                                       {"baslangicTarihi", gun(m.bitis[i] - 365)},
                                       {"bitisTarihi", gun(m.bitis[i])}});
        }
        auto metinMi = [](const char* s) { return s ? QJsonValue(QString::fromUtf8(s)) : QJsonValue(); };
        // The product list is stored as JSON text inside a string, the form the save route checks,
        // and as null when there are no products. musteriTc is filled for the customers without a
        // musteriVkn, so each has one of the two.
        sd.musteriler[id] = QJsonObject{{"id", id},
                                        {"musteriKodu", QString::fromUtf8(m.kod)},
                                        {"musteriUnvani", QString::fromUtf8(m.unvan)},
                                        {"musteriTel", QString::fromUtf8(m.tel)},
                                        {"musteriTel2", QJsonValue()},
                                        {"musteriVkn", metinMi(m.vkn)},
                                        {"musteriVd", metinMi(m.vd)},
                                        {"musteriTc", m.vkn ? QJsonValue() : QJsonValue(QStringLiteral("12345678950"))},
                                        {"musteriMail", QString::fromUtf8(m.mail)},
                                        {"musteriUrunleriJson", urunler.isEmpty() ? QJsonValue()
                                                                                  : QJsonValue(QString::fromUtf8(QJsonDocument(urunler).toJson(QJsonDocument::Compact)))},
                                        {"eklemeTarihi", zaman(300 - id, 11)},
                                        {"ekleyenKullaniciId", 1}};
    }
}

// Filled at the first call and kept until the process ends. The initialization of a function's
// static runs once even when several requests arrive together, so the filling needs no lock of its
// own.
ServisDefteri& defterim()
{
    static ServisDefteri* sd = [] {
        auto* yeni = new ServisDefteri;
        // Set before the filling, so the first status gets id 5001.
        yeni->sonId = 5000;
        durumlariDoldur(*yeni);
        // Must follow the statuses, whose ids the lines of the records refer to.
        kayitlariDoldur(*yeni);
        musterileriDoldur(*yeni);
        return yeni;
    }();
    return *sd;
}

// The list view's row of a record: the header with its latest line and current status.
QJsonObject satir(const ServisDefteri& sd, const ServisKaydi& k)
{
    // A record without lines gives an empty object: the status id becomes 0, no status is found,
    // and the row falls back to the header's id and date.
    const QJsonObject son = k.detaylar.empty() ? QJsonObject() : k.detaylar.back();
    const int durumId = son.value("durumId").toInt();
    QJsonObject cari;
    {
        // Called with the service book locked, so this is the second of the two locks. The account
        // is copied out, and the lock ends with the block.
        Defter& d = defter();
        std::lock_guard kl(d.kilit);
        const auto it = d.cariler.find(k.baslik.value("musteriId").toInt());
        if (it != d.cariler.end()) cari = it->second;
    }
    const auto durum = sd.durumlar.find(durumId);
    // The row's id is that of the latest line, and kayitId that of the record; routes that take
    // "kayitID" need the second one. If the account is gone, its code and title are left out of
    // the row.
    return QJsonObject{{"id", son.isEmpty() ? k.baslik.value("id") : son.value("id")},
                       {"kayitBaslik", k.baslik.value("kayitBaslik")},
                       {"ekleyenKullaniciId", k.baslik.value("ekleyenKullaniciId")},
                       {"eklemeTarihi", k.baslik.value("eklemeTarihi")},
                       {"guncellemeTarihi", son.isEmpty() ? k.baslik.value("eklemeTarihi") : son.value("eklemeTarihi")},
                       {"musteriKodu", cari.value("cariKodu")},
                       {"musteriUnvani", cari.value("unvan")},
                       {"detayIcerik", son.value("detayIcerik")},
                       {"durumAdi", durum == sd.durumlar.end() ? QJsonValue() : durum->second.value("durumAdi")},
                       {"aktiflik", k.baslik.value("aktiflik")},
                       {"kayitId", k.baslik.value("id")},
                       {"teslimAlan", kullaniciAdi(k.baslik.value("kullaniciId").toInt())},
                       {"teslimEdildi", son.value("teslimEdildi").toBool()},
                       {"sonIslemYapanKisi", kullaniciAdi(son.value("ekleyenKullaniciId").toInt())}};
}

void kayitRotalari(FakeApiServer& s)
{
    s.setHandler("/api/Servis/ServisKayitlari", [](const Istek& i) {
        ServisDefteri& sd = defterim();
        std::lock_guard k(sd.kilit);
        const QString aranan = alan(i, "aranan");
        QJsonArray liste;
        // Latest change first, as the server's view orders it.
        std::vector<QJsonObject> satirlar;
        for (const auto& [id, kayit] : sd.kayitlar) {
            // Built before filtering, because the customer's title and code are searched too and
            // come from the account, not from the record.
            QJsonObject r = satir(sd, kayit);
            // Of the lines, just the latest one is searched; text in older lines does not find the
            // record.
            if (eslesir(aranan, {r.value("kayitBaslik").toString(), r.value("musteriUnvani").toString(),
                                 r.value("musteriKodu").toString(), r.value("detayIcerik").toString()}))
                satirlar.push_back(r);
        }
        // Year-first date text sorts in time order, and the stable sort leaves records with equal
        // times in id order.
        std::stable_sort(satirlar.begin(), satirlar.end(), [](const QJsonObject& a, const QJsonObject& b) {
            return a.value("guncellemeTarihi").toString() > b.value("guncellemeTarihi").toString();
        });
        for (const QJsonObject& r : satirlar) liste.append(r);
        return tamam(liste);
    });
    s.setHandler("/api/Servis/ServisKayitGetirID", [](const Istek& i) {
        ServisDefteri& sd = defterim();
        std::lock_guard k(sd.kilit);
        const auto it = sd.kayitlar.find(tamsayi(i, "kayitID"));
        if (it == sd.kayitlar.end()) return FakeApiServer::fail(400, "Servis kaydı bulunamadı.");
        // The header with its current state; no line is chosen, so a save adds a new one.
        QJsonObject r = it->second.baslik;
        const QJsonObject son = it->second.detaylar.empty() ? QJsonObject() : it->second.detaylar.back();
        // No status has id -1, so saving a record without lines is refused until one is picked.
        r["durumId"] = son.isEmpty() ? QJsonValue(-1) : son.value("durumId");
        // 0 is what the save route takes as "add a new line"; the id of the latest line here would
        // make it overwrite that line.
        r["detayId"] = 0;
        r["detayEkleyenKullaniciId"] = 0;
        r["icerik"] = QJsonValue();
        r["teslimEdildi"] = son.value("teslimEdildi").toBool();
        return tamam(r);
    });
    s.setHandler("/api/Servis/ServisDetaylari", [](const Istek& i) {
        ServisDefteri& sd = defterim();
        std::lock_guard k(sd.kilit);
        const auto it = sd.kayitlar.find(tamsayi(i, "kayitID"));
        // An unknown record gives an empty list, not an error, unlike ServisKayitGetirID.
        QJsonArray liste;
        if (it != sd.kayitlar.end())
            for (const QJsonObject& d : it->second.detaylar) liste.append(d);
        return tamam(liste);
    });
    s.setHandler("/api/Servis/ServisKaydiEkleGuncelle", [](const Istek& i) {
        const QJsonObject v = veriNesnesi(i);
        if (v.value("kayitBaslik").toString().trimmed().isEmpty()) return red(QStringLiteral("Kayıt başlığı boş olamaz."));
        ServisDefteri& sd = defterim();
        std::lock_guard k(sd.kilit);
        // A missing or non-numeric status becomes -1, which no status has, so the check below
        // refuses it.
        const int durumId = v.value("durumId").toInt(-1);
        if (!sd.durumlar.count(durumId)) return red(QStringLiteral("Lütfen bir durum seçin."));
        int id = v.value("id").toInt();
        if (id != 0 && !sd.kayitlar.count(id)) return red(QStringLiteral("Servis kaydı bulunamadı."));
        if (id == 0) {
            id = sd.yeniId();
            // These header fields are set once, at creation; the assignments below leave the id,
            // the date and the adding user alone on later saves.
            sd.kayitlar[id].baslik = QJsonObject{{"id", id}, {"eklemeTarihi", bugun()},
                                                 {"ekleyenKullaniciId", v.value("detayEkleyenKullaniciId")}, {"aktiflik", true}};
        }
        ServisKaydi& kayit = sd.kayitlar[id];
        kayit.baslik["musteriId"] = v.value("musteriId");
        kayit.baslik["kayitBaslik"] = v.value("kayitBaslik");
        kayit.baslik["kullaniciId"] = v.value("kullaniciId");
        // An editor that does not send the flag, or sends null, leaves the record's state as it
        // was.
        if (v.contains("aktiflik") && !v.value("aktiflik").isNull()) kayit.baslik["aktiflik"] = v.value("aktiflik");
        QJsonObject satirVeri{{"kayitId", id},
                              {"detayIcerik", v.value("icerik")},
                              {"ekleyenKullaniciId", v.value("detayEkleyenKullaniciId")},
                              {"durumId", durumId},
                              {"teslimEdildi", v.value("teslimEdildi").toBool()}};
        const int detayId = v.value("detayId").toInt();
        auto mevcut = std::find_if(kayit.detaylar.begin(), kayit.detaylar.end(),
                                   [detayId](const QJsonObject& d) { return d.value("id").toInt() == detayId; });
        if (detayId != 0 && mevcut == kayit.detaylar.end()) return red(QStringLiteral("Servis detayı bulunamadı."));
        // Appending makes the new line the record's current state, with its status and date shown
        // in the list.
        if (detayId == 0) {
            satirVeri["id"] = sd.yeniId();
            satirVeri["eklemeTarihi"] = bugun();
            kayit.detaylar.push_back(satirVeri);
        } else {
            satirVeri["id"] = detayId;
            // An edited line keeps its id, its date and its place, so correcting an older one does
            // not change the current state. The date is read before the line is overwritten in the
            // next step.
            satirVeri["eklemeTarihi"] = mevcut->value("eklemeTarihi");
            *mevcut = satirVeri;
        }
        // The id of the record, not of the line, so the caller can open a newly added record with
        // it.
        return tamam(QJsonValue(id));
    });
}

void durumRotalari(FakeApiServer& s)
{
    s.setHandler("/api/Durum/DurumListesi", [](const Istek&) {
        ServisDefteri& sd = defterim();
        std::lock_guard k(sd.kilit);
        QJsonArray liste;
        for (const auto& [id, d] : sd.durumlar) liste.append(d);
        return tamam(liste);
    });
    s.setHandler("/api/Durum/DurumEkleGuncelle", [](const Istek& i) {
        QJsonObject v = veriNesnesi(i);
        if (v.value("durumAdi").toString().trimmed().isEmpty()) return red(QStringLiteral("Durum adı boş olamaz."));
        ServisDefteri& sd = defterim();
        std::lock_guard k(sd.kilit);
        int id = v.value("id").toInt();
        if (id != 0 && !sd.durumlar.count(id)) return red(QStringLiteral("Durum bulunamadı."));
        if (id == 0) {
            id = sd.yeniId();
            v["eklemeTarihi"] = bugun();
            if (v.value("aktiflik").isNull()) v["aktiflik"] = true;
        } else {
            // The stored status is replaced as a whole by the object sent, so the date of adding
            // has to be carried over from the old one first.
            v["eklemeTarihi"] = sd.durumlar[id].value("eklemeTarihi");
        }
        v["id"] = id;
        // Fields the editor did not send are gone after an update, as nothing is merged from the
        // old status.
        sd.durumlar[id] = v;
        return tamam(QJsonValue(id));
    });
}

void musteriRotalari(FakeApiServer& s)
{
    s.setHandler("/api/Musteri/MusteriListesi", [](const Istek& i) {
        ServisDefteri& sd = defterim();
        std::lock_guard k(sd.kilit);
        const QString aranan = alan(i, "aranan");
        QJsonArray liste;
        for (const auto& [id, m] : sd.musteriler)
            if (eslesir(aranan, {m.value("musteriUnvani").toString(), m.value("musteriKodu").toString()})) liste.append(m);
        return tamam(liste);
    });
    s.setHandler("/api/Musteri/MusteriEkleGuncelle", [](const Istek& i) {
        QJsonObject v = veriNesnesi(i);
        if (v.value("musteriUnvani").toString().trimmed().isEmpty()) return red(QStringLiteral("Müşteri ünvanı boş olamaz."));
        const QString urunler = v.value("musteriUrunleriJson").toString();
        // An empty list is fine, but other text must parse as a JSON array; an object or broken
        // JSON is refused before the book is locked.
        if (!urunler.trimmed().isEmpty() && !QJsonDocument::fromJson(urunler.toUtf8()).isArray())
            return red(QStringLiteral("Ürün listesi okunamadı."));
        ServisDefteri& sd = defterim();
        std::lock_guard k(sd.kilit);
        int id = v.value("id").toInt();
        if (id != 0 && !sd.musteriler.count(id)) return red(QStringLiteral("Müşteri bulunamadı."));
        if (id == 0) {
            id = sd.yeniId();
            v["eklemeTarihi"] = bugun();
        }
        v["id"] = id;
        // Stored as sent, like a status: the object must be the full customer, not just the
        // changed fields.
        sd.musteriler[id] = v;
        return tamam(QJsonValue(id));
    });
}

// Pictures are listed by their path under the server's address and served from there.
const QString kGorselKoku = QStringLiteral("/Dosyalar/Servis/");

// Failures of the upload route answer with an HTTP status and a "hata" object, not through red()
// as the editors' routes do.
FakeApiServer::Cevap dosyaHatasi(int status, const QString& mesaj)
{
    return FakeApiServer::http(status, metin(QJsonObject{{"hata", mesaj}}));
}

// Tells the picture type from the first bytes, whatever the file is called. An empty result means
// no known picture, which the upload refuses.
std::string gorselTuru(const std::string& b)
{
    // The length is tested first, so content shorter than the signature is a plain mismatch and
    // compare() is not given a position past the end.
    auto basi = [&b](std::string_view imza, size_t yer = 0) { return b.size() >= yer + imza.size() && b.compare(yer, imza.size(), imza) == 0; };
    if (basi("\xFF\xD8\xFF")) return "image/jpeg";
    if (basi("\x89PNG\r\n\x1A\n")) return "image/png";
    if (basi("GIF87a") || basi("GIF89a")) return "image/gif";
    if (basi("BM")) return "image/bmp";
    // RIFF also opens other formats such as WAV, so the name at byte 8 has to match too.
    if (basi("RIFF") && basi("WEBP", 8)) return "image/webp";
    return {};
}

// The last segment of the sent name, without control characters; a name already used gets a number.
QString dosyaAdi(const std::vector<std::pair<QString, std::string>>& mevcut, const std::string& gonderilen)
{
    QString ad = QString::fromStdString(gonderilen);
    // Both separators count, as some clients send a whole path: "C:\resim\a.png" gives "a.png".
    // With neither, lastIndexOf returns -1 and the + 1 keeps the whole name.
    ad = ad.mid(std::max(ad.lastIndexOf(u'/'), ad.lastIndexOf(u'\\')) + 1);
    ad.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
    // These names would not stand for a file in the path the list gives out.
    if (ad.isEmpty() || ad == QStringLiteral(".") || ad == QStringLiteral("..")) ad = QStringLiteral("gorsel");
    auto kullanildi = [&mevcut](const QString& a) {
        return std::any_of(mevcut.begin(), mevcut.end(), [&a](const auto& g) { return g.first == a; });
    };
    // A dot at the very start does not open an extension, so ".png" as a whole is the stem.
    const qsizetype nokta = ad.lastIndexOf(u'.');
    const QString kok = nokta > 0 ? ad.left(nokta) : ad;
    const QString uzanti = nokta > 0 ? ad.mid(nokta) : QString();
    QString aday = ad;
    // Each try starts from the original stem: when "a.png" is taken the next is "a-2.png", then
    // "a-3.png", not "a-2-3.png".
    for (int n = 2; kullanildi(aday); ++n) aday = kok + u'-' + QString::number(n) + uzanti;
    return aday;
}

void dosyaRotalari(FakeApiServer& s)
{
    // Reads the record id from the path after the route's prefix; text that is not a number gives
    // -1, which no record has.
    auto kayitNo = [](const FakeApiServer::Istek& i, const char* kok) {
        bool ok = false;
        const int id = QString::fromStdString(i.path.substr(std::strlen(kok))).toInt(&ok);
        return ok ? id : -1;
    };
    // Tests the form of the header: "Bearer " is seven characters long, so something must follow
    // it. The token itself is not looked up in the book of users.
    auto yetkili = [](const FakeApiServer::Istek& i) {
        const std::string a = i.header("authorization");
        return a.rfind("Bearer ", 0) == 0 && a.size() > 7;
    };
    s.setHandler("/api/NoAuth/DosyaListele/*", [kayitNo](const FakeApiServer::Istek& i) {
        const int id = kayitNo(i, "/api/NoAuth/DosyaListele/");
        ServisDefteri& sd = defterim();
        std::lock_guard k(sd.kilit);
        QJsonArray yollar;
        // The name is percent-encoded so that spaces and Turkish letters survive in a path: "a
        // b.png" of record 5007 is listed as "/Dosyalar/Servis/5007/a%20b.png". An unknown id
        // gives an empty list.
        for (const auto& [ad, bayt] : sd.gorseller[id])
            yollar.append(kGorselKoku + QString::number(id) + u'/' + QString::fromUtf8(QUrl::toPercentEncoding(ad)));
        return FakeApiServer::http(200, metin(yollar));
    });
    s.setHandler("/api/NoAuth/DosyaYukle/*", [kayitNo, yetkili](const FakeApiServer::Istek& i) {
        if (!yetkili(i)) return dosyaHatasi(401, QStringLiteral("Oturum bulunamadı."));
        const int id = kayitNo(i, "/api/NoAuth/DosyaYukle/");
        // Points into the request's parts, which live as long as the handler runs; the bytes are
        // copied once the upload is accepted.
        std::vector<const FakeApiServer::Istek::Parca*> dosyalar;
        for (const auto& p : i.parts)
            if (p.name == "dosyalar" && !p.filename.empty()) dosyalar.push_back(&p);
        if (dosyalar.empty()) return dosyaHatasi(400, QStringLiteral("Yüklenecek dosya bulunamadı."));
        // All files are checked before the first is stored, so one that is not a picture refuses
        // the whole upload and none is kept.
        for (const auto* p : dosyalar)
            if (gorselTuru(p->content).empty())
                return dosyaHatasi(400, QString::fromStdString(p->filename) + QStringLiteral(" bir görsel değil."));
        ServisDefteri& sd = defterim();
        std::lock_guard k(sd.kilit);
        // Also catches the -1 of an unreadable id, before the next line would create a picture
        // list for it.
        if (!sd.kayitlar.count(id)) return dosyaHatasi(404, QStringLiteral("Servis kaydı bulunamadı."));
        auto& liste = sd.gorseller[id];
        // Each name is chosen against the list as it has grown so far, so two files of the same
        // name in one upload are kept apart as well.
        for (const auto* p : dosyalar) liste.emplace_back(dosyaAdi(liste, p->filename), p->content);
        return FakeApiServer::http(200, metin(QJsonObject{{"yuklenen", int(dosyalar.size())}}));
    });
    const std::string kok = kGorselKoku.toStdString();
    // The handler outlives this function, so it holds its own copy of the prefix.
    s.setHandler(kok + "*", [kok](const FakeApiServer::Istek& i) {
        // "<id>/<name>" as the list gave it; the server's library has decoded the path.
        const QString yol = QString::fromStdString(i.path.substr(kok.size()));
        // "5007/a.png" splits into 5007 and "a.png". Without a slash the result is -1, and with
        // one at the start it is 0; the test on bolu below turns both into a 404.
        const qsizetype bolu = yol.indexOf(u'/');
        bool ok = false;
        const int id = yol.left(bolu).toInt(&ok);
        const QString ad = yol.mid(bolu + 1);
        ServisDefteri& sd = defterim();
        std::lock_guard k(sd.kilit);
        if (ok && bolu > 0)
            for (const auto& [a, bayt] : sd.gorseller[id])
                if (a == ad) return FakeApiServer::http(200, bayt, gorselTuru(bayt));
        // A malformed path, an unknown record and an unknown name all end here with the same empty
        // answer.
        return FakeApiServer::http(404, "", "text/plain");
    });
}

void servisAlani(FakeApiServer& s)
{
    kayitRotalari(s);
    durumRotalari(s);
    musteriRotalari(s);
    dosyaRotalari(s);
}

}  // namespace

VELOR_SAMPLE_AREA("servis", servisAlani);
