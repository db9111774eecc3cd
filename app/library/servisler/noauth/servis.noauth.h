#pragma once

#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

// Sign-in operations that need no bearer token. Stateless.
class NoAuthServis {
public:
    // The login form. firmaKodu is not used here: the login screen has set the server address
    // from it (SunucuAdresi::firmaKoduAyarla) before calling.
    struct GirisFormu {
        std::optional<QString> kullaniciAdi;
        std::optional<QString> kullaniciSifre;
        std::optional<bool> beniHatirla;
        std::optional<QString> firmaKodu;
    };

    // True when signed in; otherwise the user has seen why.
    QCoro::Task<bool> girisYap(GirisFormu form);
    // Signs in at start by renewal, without asking; false when that is not possible.
    QCoro::Task<bool> otomatikGiris();
    // After every sign-in: the company settings copy, then the service statuses when the user
    // may see the service module.
    QCoro::Task<void> girisSonrasi();

    static constexpr auto cihaz = "Windows uygulaması";
};
