#pragma once

#include "TCampoReg.h"

#include <QString>
#include <memory>
#include <span>
#include <vector>

// One fixed-width record: its fields side by side, in layout order. A concrete
// record class picks its layout table by family and record type in
// definirLeiaute and calls it from its own constructor (a base constructor
// cannot reach the override).
class TRegistroTXT {
public:
    // One line of a layout table: field name, kind code, control flag.
    struct CampoLeiaute {
        const char* nome;
        const char* tipo;
        bool controle = false;
    };

    virtual ~TRegistroTXT();
    TRegistroTXT(const TRegistroTXT&) = delete;
    TRegistroTXT& operator=(const TRegistroTXT&) = delete;

    void adicionarCampo(const QString& nome, const QString& tipo);
    void adicionarCampoControle(const QString& nome, const QString& tipo, bool controle);

    // Looked up ignoring case and surrounding blanks; the first field of that
    // name.
    TCampoTXT& campo(const QString& nome);
    const TCampoTXT& campo(const QString& nome) const;
    // The same, for a name the code spells: no text is made of it.
    TCampoTXT& campo(QLatin1StringView nome);

    QString getLinha() const;
    void setLinha(const QString& linha);
    int getTamanho() const { return proximaColuna_; }
    const QString& getTipo() const { return tipo_; }
    bool temConteudo() const;
    // True when the field of that name (as campo finds it) fills the line's
    // last `tamanho` columns.
    bool campoNoFim(const QString& nome, int tamanho) const;

    bool isOpcional() const { return opcional_; }
    void setOpcional(bool opcional) { opcional_ = opcional; }

    std::span<const TCampoReg> getCampos() const { return campos_; }
    // The fields' values may change; their layout may not.
    std::span<TCampoReg> getCampos() { return campos_; }

protected:
    TRegistroTXT() = default;

    virtual void definirLeiaute(int familia, const QString& tipo) = 0;

    // Starts the layout of a record type over: no fields, column 0.
    void iniciarLeiaute(const QString& tipo);
    // Appends the fields of a layout table in order.
    // The layout is static data: its fields are parsed on first use and kept.
    void adicionarCampos(std::span<const CampoLeiaute> leiaute);

private:
    template <class Nome>
    const TCampoReg* procurar(const Nome& nome) const;

    // The fields side by side, not one allocation each: the record is made
    // once per item and line, and a large file makes hundreds of thousands.
    std::vector<TCampoReg> campos_;
    QString tipo_;
    int proximaColuna_ = 0;
    bool opcional_ = false;
};

// Records handed out by documents; the caller owns them.
using ListaRegistrosTXT = std::vector<std::unique_ptr<TRegistroTXT>>;
