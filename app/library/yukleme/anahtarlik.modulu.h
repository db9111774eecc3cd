#pragma once

// The system keychain (QtKeychain) lives in a module of its own (velor_anahtarlik.so), opened at
// the first use of the credential store, which comes after the first frame: linked to the app,
// the keychain library was loaded and its symbols looked up through every library already loaded
// before the login page. The module needs nothing of the app: one function over Qt's own types.
#include <QString>

#include <functional>

class QObject;

enum class VelorAnahtarlikIsi { oku, yaz, sil };
enum class VelorAnahtarlikSonucu { tamam, kayitYok, hata };

struct VelorAnahtarlikIslevleri {
    // Starts a job on the store for servis and ad (deger: what yaz writes) from the event loop,
    // so one that ends at once is not missed either; bitti runs once as it ends (metin: what oku
    // read), unless baglam is gone by then.
    void (*baslat)(VelorAnahtarlikIsi is, const QString& servis, const QString& ad, const QString& deger, QObject* baglam,
                   std::function<void(VelorAnahtarlikSonucu sonuc, const QString& metin)> bitti);
};

extern "C" {
using VelorAnahtarlikModulu = const VelorAnahtarlikIslevleri* (*)();
}
#define VELOR_ANAHTARLIK_MODULU "velor_anahtarlik_modulu"
