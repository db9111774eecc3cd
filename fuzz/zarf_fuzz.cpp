// libFuzzer target for the reading of a reply: the charset check of the body and the envelope.
// The input is the "content-type" header, a newline, then the body. Whatever the bytes, there
// is an envelope or a reason, never both; a body the check lets through is valid in its charset;
// the envelope the client writes reads back the same.
#include "library/models/yanit.cozumu.h"

#include <QStringDecoder>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The line of a broken promise, for the report.
void kontrolEt(bool kosul, int satir)
{
    if (kosul) return;
    std::fprintf(stderr, "%s:%d: promise broken\n", __FILE__, satir);
    std::abort();
}
#define kontrol(k) kontrolEt(static_cast<bool>(k), __LINE__)

bool utf8Mi(QByteArrayView b)
{
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)QString(dec.decode(b));
    return !dec.hasError();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy)
{
    const char* bas = reinterpret_cast<const char*>(veri);
    const void* satirSonu = std::memchr(bas, '\n', std::min<size_t>(boy, 200));
    const size_t baslikBoyu = satirSonu ? static_cast<size_t>(static_cast<const char*>(satirSonu) - bas) : 0;
    const size_t govdeBasi = satirSonu ? baslikBoyu + 1 : 0;
    const QString contentType = QString::fromLatin1(bas, static_cast<qsizetype>(baslikBoyu));
    const QByteArray govde(bas + govdeBasi, static_cast<qsizetype>(boy - govdeBasi));

    QString hata;
    const std::optional<QByteArray> utf8 = govdeCoz(govde, contentType, &hata);
    kontrol(utf8.has_value() == hata.isEmpty());
    if (utf8) {
        kontrol(utf8Mi(*utf8));
        // Only Latin-1 rewrites the bytes; UTF-8 and US-ASCII hand them over as they came.
        kontrol(*utf8 == govde || utf8->size() > govde.size());
    } else {
        kontrol(!utf8Mi(govde) || [&] {
            for (const char c : govde)
                if (static_cast<unsigned char>(c) > 0x7F) return true;
            return false;
        }());
    }

    const ZarfCozumu c = zarfCoz(govde, contentType);
    kontrol(c.zarf.has_value() == c.hata.isEmpty());
    if (!utf8) kontrol(!c.zarf);
    if (!c.zarf) return 0;
    const HttpSonuc& z = *c.zarf;
    kontrol(z.basarili() == (z.sonucDurum == 1));
    kontrol(z.veriVar() == (z.basarili() && z.sonuc.has_value()));
    kontrol(!z.sonuc || !z.sonuc->isNull());
    kontrol(!z.ulasmisOlabilir && !z.vazgecildi);

    const QByteArray yazilan = z.toJson().yaz();
    const std::optional<JsonEl> kok = JsonBelge::parse(yazilan);
    kontrol(kok.has_value());
    const std::optional<HttpSonuc> geri = HttpSonuc::fromJson(*kok);
    kontrol(geri.has_value() && geri->sonucDurum == z.sonucDurum && geri->sonucHata == z.sonucHata);
    kontrol(geri->sonuc.has_value() == z.sonuc.has_value());
    // The owned value keeps the last of duplicate keys, as toJson does.
    if (z.sonuc) kontrol(geri->sonuc->toDeger().yaz() == z.sonuc->toDeger().yaz());
    kontrol(geri->toJson().yaz() == yazilan);
    return 0;
}
