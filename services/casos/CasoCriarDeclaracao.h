#pragma once

#include "model/IdDeclaracao.h"

#include <QString>

class IFachadaVAXO;

// The checks of the new-declaration dialog and the creation. The dialog
// checks each field as it is left (verificarCPF, verificarNome) and both, in
// that order, on OK; criar does the same before it creates anything.
class CasoCriarDeclaracao {
public:
    static inline const QString kDeclaracaoExistente = QStringLiteral(
        "Já existe Declaração para este CPF.\rUtilize a opção Abrir no Menu Declaração ou corrija o CPF.");

    explicit CasoCriarDeclaracao(IFachadaVAXO& fachada);

    // The CPF with or without its mask: ECpfInvalido when it fails its
    // check, EDeclaracaoExistente (an attention notice in the dialog) when
    // the register already has it.
    void verificarCPF(const QString& cpf);
    // ENomeInvalido; ENomeEspolioInvalido, its subclass, for a name with the
    // word of an estate (a warning in the dialog).
    static void verificarNome(const QString& nome);

    // Both checks, then the declaration of the model chosen: its folder,
    // documents and register entry. Not generated, rectifying not answered.
    IdDeclaracaoPtr criar(const QString& cpf, const QString& nome, bool completa);

private:
    IFachadaVAXO& fachada_;
};
