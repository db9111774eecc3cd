#pragma once

// One row of a request-shape table (see Ortam::istekSekilleri): the call, the path it must reach
// (with or without "/api"), the form fields in the order sent, and whether the loading overlay
// shows while it runs.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testortam {

using Alanlar = std::vector<std::pair<std::string, std::string>>;

struct IstekSatiri {
    std::string yol;
    std::function<void()> cagri;
    Alanlar alanlar;
    bool ortu;
    bool form = true;            // sent as a form (an empty one too); false: a POST without a body
    std::string cevap = "null";  // the payload the server answers with
};

}  // namespace testortam
