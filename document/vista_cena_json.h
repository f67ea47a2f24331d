#pragma once
// The scene file's "vista" object, read and written by the scene file alone.

#include <QString>
#include <nlohmann/json.hpp>

#include "document/vista_cena.h"

// Every field checked; a field it does not know is ignored. Throws EErro "<nome>: …".
TVistaCena LeVistaCena(const nlohmann::json& v, const QString& nome);
nlohmann::ordered_json JsonVistaCena(const TVistaCena& vista);
