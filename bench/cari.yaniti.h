/*
 * Builds the JSON text of an account list of a given size and keeps it, so repeated calls with one
 * size return the same bytes without building them again. Each field is derived from the account's
 * number by remainders, with no randomness, so runs stay comparable.
 */
#pragma once

// The account-list reply both account benchmarks read.
#include <QByteArray>

#include <algorithm>
#include <map>
#include <string>

namespace bench {

// A reply as the server sends it for every account of a big company: Turkish titles, addresses,
// about half the optional fields filled. About 580 bytes an account.
inline const QByteArray& cariListesiYaniti(int kCariSayisi)
{
    // A std::map does not move its elements when others are added, so a returned reference stays
    // valid when another size is asked for later.
    static std::map<int, QByteArray> yanitlar;
    QByteArray& yanit = yanitlar[kCariSayisi];
    // Empty means not built yet. A reply for zero accounts still has its envelope, so it is not
    // empty and is built once as well.
    if (yanit.isEmpty()) yanit = [kCariSayisi] {
        const char* unvanlar[] = {"Yıldız Gıda Sanayi ve Ticaret Ltd. Şti.", "Öztürk İnşaat Taahhüt A.Ş.",
                                  "Çağlar Tekstil Konfeksiyon San. Tic. Ltd. Şti.", "Boğaziçi Lojistik Hizmetleri A.Ş.",
                                  "Ege Mermer Granit İthalat İhracat", "Şahin Otomotiv Yedek Parça",
                                  "Güneş Elektrik Malzemeleri Tic. Ltd. Şti.", "Ayşe Kılıç"};
        const char* iller[][2] = {{"İstanbul", "Kadıköy"}, {"Ankara", "Çankaya"}, {"İzmir", "Karşıyaka"},
                                  {"Bursa", "Nilüfer"},    {"Antalya", "Muratpaşa"}, {"Konya", "Selçuklu"}};
        std::string s = R"({"sonucDurum":1,"sonuc":[)";
        // A little more than an account needs, so the string seldom has to grow while it is
        // filled.
        s.reserve(size_t(kCariSayisi) * 600);
        for (int i = 1; i <= kCariSayisi; ++i) {
            const auto& il = iller[i % 6];
            // Even numbers get the second phone, web address, note and invoice alias; odd ones get
            // null there.
            const bool dolu = i % 2 == 0;
            const std::string n = std::to_string(i);
            if (i > 1) s += ',';
            // Account 42 gets code C-000042 (four zeros before two digits), the third title, the
            // first city and the date 2024-07-12. The min keeps the zero count from wrapping below
            // 0 for numbers longer than six digits. Months run from 01 to 09 and days from 10 to
            // 19, so each date is valid.
            s += R"({"id":)" + n + R"(,"cariKodu":"C-)" + std::string(6 - std::min<size_t>(6, n.size()), '0') + n +
                 R"(","unvan":")" + unvanlar[i % 8] + " " + n + R"(","cariTipi":)" + std::to_string(1 + i % 3) +
                 R"(,"vergiDairesi":")" + il[1] + R"(","vergiNo":")" + std::to_string(1000000000 + i * 7) +
                 R"(","tckn":)" + (i % 8 == 7 ? "\"1" + std::to_string(1000000000 + i) + "\"" : "null") +
                 R"(,"telefon":"0)" + std::to_string(212 + i % 300) + " 555 " + std::to_string(10 + i % 90) + " " +
                 std::to_string(10 + i % 89) + R"(","telefon2":)" + (dolu ? "\"0532 111 22 " + std::to_string(10 + i % 90) + "\"" : "null") +
                 R"(,"email":"muhasebe)" + n + R"(@ornekfirma.com.tr","webAdres":)" +
                 (dolu ? "\"https://www.ornekfirma" + n + ".com.tr\"" : "null") + R"(,"adres":"Atatürk Mah. Cumhuriyet Cad. No:)" +
                 std::to_string(1 + i % 200) + R"( Kat:2 Daire:5","il":")" + il[0] + R"(","ilce":")" + il[1] +
                 R"(","aciklama":)" + (dolu ? "\"30 gün vadeli çalışır, sevkiyat öncesi arayınız\"" : "null") +
                 R"(,"eFaturaMukellef":)" + (dolu ? "true" : "false") + R"(,"eFaturaAlias":)" +
                 (dolu ? "\"urn:mail:defaultpk@ornekfirma" + n + ".com.tr\"" : "null") +
                 R"(,"eklemeTarihi":"2024-0)" + std::to_string(1 + i % 9) + "-1" + std::to_string(i % 10) +
                 R"(T10:20:30.123456","ekleyenKullaniciId":1,"fiyatListeId":)" + (i % 3 ? std::to_string(1 + i % 4) : "null") +
                 R"(,"dovizTuru":)" + (i % 5 == 0 ? "2" : "1") + "}";
        }
        s += R"(],"sonucHata":null})";
        return QByteArray::fromStdString(s);
    }();
    return yanit;
}

}  // namespace bench
