// libFuzzer target for the workbook reader and the import reading: whatever the bytes, nothing
// crashes, and a refused file never comes with a half-read result.
#include "library/belgeler/excel.aktarim.h"
#include "library/belgeler/excel.okuyucu.h"

#include <cstdint>
#include <cstdlib>

namespace {

void kontrol(bool kosul)
{
    if (!kosul) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boyut)
{
    const QByteArray b = QByteArray::fromRawData(reinterpret_cast<const char*>(veri), qsizetype(boyut));
    // Tighter caps than the app's keep every run short; the caps themselves are what is tested.
    ExcelSinirlari sinir;
    sinir.parcaBoyutu = 8ll << 20;
    sinir.toplamBoyut = 16ll << 20;
    sinir.hucreSayisi = 200000;
    const OkunanKitap k = excelOku(b, false, sinir);
    if (!k.ok()) {
        kontrol(k.sayfalar.isEmpty() && k.stiller.isEmpty());
        return 0;
    }
    for (const ExcelSayfa& s : k.sayfalar) {
        int onceki = 0;
        for (const ExcelSatir& r : s.satirlar) {
            kontrol(r.no > onceki && !r.hucreler.isEmpty());
            onceki = r.no;
            for (const ExcelHucre& h : r.hucreler) {
                kontrol(h.tur != HucreTuru::Bos && h.sutun >= 0 && h.sutun < 16384);
                kontrol(r.hucre(h.sutun) != nullptr);
                (void)aktarimHucreMetni(h);
            }
        }
    }
    // The import reading of a file the reader took: the rows are the sheet's and checked.
    const AktarimOkumasi o = excelAktarimOku(b, boyut % 2 == 0);
    kontrol(int(bool(o.sonuc)) + int(bool(o.hata)) + int(!o.okumaHatasi.isEmpty()) == 1);
    if (o.sonuc) {
        kontrol(o.sonuc->satirlar.size() <= 5000);
        for (const AktarimSatiri& a : o.sonuc->satirlar) kontrol(a.satirNo >= 2);  // always below the header
    }
    return 0;
}
