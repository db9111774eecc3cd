#pragma once

// The sample server's book of users, shared by the sign-in, the user routes and the sessions:
// a user added through "/Kullanici/KullaniciEkleGuncelle" can sign in with the password given.
#include "fakeserver.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ornekdefter {

struct Kullanici {
    int id = 0;
    QString kullaniciAdi;
    QString adiSoyadi;
    std::string sifre;
    QString yetkiJson;
    bool sistem = false;  // the service's system administrator
    QString eklemeTarihi;
    int ekleyen = 0;
};

std::vector<Kullanici> liste();
// Full rights by the permission document ("tamYetki", or no module map).
bool tamYetkili(const Kullanici& k);
std::optional<Kullanici> bul(int id);
// The user with this name and password.
std::optional<Kullanici> giris(const std::string& ad, const std::string& sifre);

// The signed-in user of a request, by its access token; none without a known token.
std::optional<Kullanici> istekSahibi(const FakeApiServer::Istek& istek);
void erisimVer(const std::string& token, int kullaniciId);
// Renewal tokens: single use, so taking one removes it.
void yenilemeVer(const std::string& token, int kullaniciId);
std::optional<int> yenilemeAl(const std::string& token);

// Adds (id 0 or absent) or updates a user from the JSON object of the editor; the message of a
// refusal, none on success. A new non-empty password of an existing user signs it out.
std::optional<QString> kaydet(const QString& json, int ekleyen);
// Changes the password of a user after checking the current one.
std::optional<QString> sifreDegistir(int kullaniciId, const std::string& eski, const std::string& yeni);

// Called with a user's id when its password changed (the sessions close its other devices).
void setSifreDegisti(std::function<void(int kullaniciId)> f);

}  // namespace ornekdefter
