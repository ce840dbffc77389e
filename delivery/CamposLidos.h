#pragma once

#include "TRegistroTXT.h"

#include <QDate>
#include <QString>

// A read record's fields by the layout's names, which are plain ASCII: the
// readers of the declaration files and of the sibling programs' exports
// take their values through these.
namespace CamposLidos {

inline const TCampoTXT& campo(const TRegistroTXT& registro, const char* nome)
{
    return registro.campo(QString::fromLatin1(nome));
}

inline double decimal(const TRegistroTXT& registro, const char* nome)
{
    return campo(registro, nome).getDecimal();
}

inline int inteiro(const TRegistroTXT& registro, const char* nome)
{
    return campo(registro, nome).getInteiro();
}

inline bool booleano(const TRegistroTXT& registro, const char* nome)
{
    return campo(registro, nome).getBooleano();
}

inline QString texto(const TRegistroTXT& registro, const char* nome)
{
    return campo(registro, nome).getTexto();
}

inline QDate data(const TRegistroTXT& registro, const char* nome)
{
    return campo(registro, nome).getData();
}

} // namespace CamposLidos
