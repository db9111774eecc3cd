#pragma once

#include "fakeserver.h"

#include "library/classes/httpislemler.h"
#include "library/classes/localstorage.h"
#include "library/classes/navigator.h"

#include <QCoro/QCoroTask>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using Alanlar = std::vector<std::pair<std::string, std::string>>;

// A fake server as the active address, a fresh local store and a root navigator with one page,
// so the loading overlay of a request can be seen coming and going.
class ServisOrtami : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        LocalStorage::instance().openAtForTests(dir_.filePath(QStringLiteral("VelorDervo.ini")));
        ASSERT_TRUE(sunucu_.start());
        HttpIslemler::tekAdresAyarla(sunucu_.url());
        nav_ = std::make_unique<Navigator>();
        nav_->resize(1000, 700);
        nav_->pushRoute(new QWidget);
        QObject::connect(nav_.get(), &Navigator::routesChanged, nav_.get(), [this] {
            if (nav_->depth() > 1) ++ortuSayisi_;
        });
    }
    void TearDown() override
    {
        nav_.reset();
        sunucu_.stop();
        LocalStorage::instance().closeForTests();
    }

    template <class T>
    T bekle(QCoro::Task<T>&& task)
    {
        return QCoro::waitFor(std::move(task));
    }

    // The form of the one request that reached the path.
    Alanlar tekIstek(const std::string& path)
    {
        const auto istekler = sunucu_.requests("/api" + path);
        EXPECT_EQ(istekler.size(), 1u) << path;
        if (istekler.empty()) return {};
        return istekler.front().form;
    }
    // Whether a loading overlay came up since the last call.
    bool ortuGosterildi()
    {
        const bool var = ortuSayisi_ > 0;
        ortuSayisi_ = 0;
        return var;
    }
    void cevap(const std::string& path, FakeApiServer::Cevap c) { sunucu_.setReply("/api" + path, std::move(c)); }
    void veri(const std::string& path, const std::string& payload) { cevap(path, FakeApiServer::ok(payload)); }
    // An envelope status other than 1 that raises no alert, with a payload.
    void ret(const std::string& path, const std::string& payload = "null")
    {
        cevap(path, FakeApiServer::Cevap{200, "application/json; charset=utf-8", FakeApiServer::zarf(payload, 2)});
    }

    QTemporaryDir dir_;
    FakeApiServer sunucu_;
    std::unique_ptr<Navigator> nav_;
    int ortuSayisi_ = 0;
};
