/*
 * A test record whose layout depends only on the type code: T1 gets the five-field person layout
 * and any other code the two-field name layout, while the family is ignored. The layout is built
 * once, in the constructor.
 */
#pragma once

#include "delivery/TRegistroTXT.h"

#include <array>

// A small record class with two layouts, enough to drive the engine.
class RegistroExemploTXT : public TRegistroTXT {
public:
    RegistroExemploTXT(int familia, const QString& tipo) { definirLeiaute(familia, tipo); }

protected:
    void definirLeiaute(int /*familia*/, const QString& tipo) override
    {
        // The specs are static constexpr, so they are built once and shared by every record; only
        // NR_REG sets the third flag.
        static constexpr std::array<CampoLeiaute, 5> kPessoa{{
            {"NR_REG", "C2", true},
            {"NR_CPF", "C11"},
            {"VR_RENDA", "N13,2"},
            {"IN_COMPLETA", "I1"},
            {"DT_NASC", "N8"},
        }};
        static constexpr std::array<CampoLeiaute, 2> kNome{{
            {"NR_REG", "C2", true},
            {"NM_NOME", "C10"},
        }};
        iniciarLeiaute(tipo);
        if (tipo == u"T1")
            adicionarCampos(kPessoa);
        else
            adicionarCampos(kNome);
    }
};
