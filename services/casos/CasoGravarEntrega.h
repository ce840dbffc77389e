#pragma once

#include "Notificacao.h"
#include "Pergunta.h"

#include "model/IdDeclaracao.h"
#include "model/InformacoesBancarias.h"
#include "model/Pendencia.h"
#include "services/ComparacaoModelos.h"

#include <QList>
#include <QString>
#include <optional>

class IFachadaVAXO;

// Writing the delivery file, as steps a window walks one by one and the
// command line runs in a row:
//  1. perguntaGravarNovamente: a declaration already written asks first;
//  2. ofertaSimplificada: an original full-model declaration to which the
//     simplified model is more favourable is offered the conversion (the
//     conversion itself is CasoConverterModelo, with its own questions);
//  3. situacaoImposto, then definirQuotas (tax to pay) or
//     definirDadosRestituicao (tax to refund; an address abroad takes the
//     New York agency);
//  4. pendencias: with errors the file is not written (kErrosImpeditivos,
//     and the window offers the list), warnings are told;
//  5. prepararPastaPadrao: the program's "GRAVADAS" folder, made on first
//     use, unless the user chose another;
//  6. gravar: writes the file and marks the declaration generated.
// gravar checks again what it depends on and refuses, writing nothing and
// changing nothing, while blocking errors remain or a refund has no bank to
// be paid into.
class CasoGravarEntrega {
public:
    static inline const QString kPerguntaGravarNovamente =
        QStringLiteral("Esta declaração já foi gravada. Deseja gravar novamente?");
    static inline const QString kErrosImpeditivos =
        QStringLiteral("A declaração não será gravada por existirem erros impeditivos.");
    static inline const QString kPerguntaAbrirPendencias = QStringLiteral(
        "A declaração não será gravada por existirem erros impeditivos. Deseja abrir a lista de pendências para "
        "verificação?");
    // The notice of warnings only: caption, its two lines, and the buttons
    // "&Corrigir", "&Cancelar" and "&Gravar".
    static inline const QString kTituloPendencias = QStringLiteral("Gravação da Declaração");
    static inline const QString kAvisoPendencias = QStringLiteral(
        "A  declaração possui pendências que não impedem a gravação. \rVocê pode abrir a lista de pendências para "
        "verificação, continuar a gravação ou cancelar a operação. O que deseja fazer?");
    static inline const QString kPastaGravadas = QStringLiteral("GRAVADAS/");
    // Shown without a final full stop after the folder.
    static inline const QString kAvisoPasta = QStringLiteral("A declaração será gravada na pasta %s^");
    static inline const QString kDadosBancariosAusentes = QStringLiteral(
        "A declaração tem imposto a restituir e não tem os dados bancários da restituição: informe o banco, a "
        "agência e a conta.");
    // The quota and refund dialogs.
    static inline const QString kTituloQuotas = QStringLiteral("Quotas do Imposto a Pagar");
    static inline const QString kTextoQuotas =
        QStringLiteral("Confirme o número de quotas para pagamento do imposto :");
    static inline const QString kTituloRestituicao = QStringLiteral("Dados da Restituição");
    // After the file is written, without the transmitter program.
    static inline const QString kGravacaoConcluida = QStringLiteral(
        "Gravação concluída com sucesso. Para entregar a declaração, utilize a opção \"Transmitir via internet\" ou "
        "compareça com o disquete-declaração a um Banco autorizado. Na entrega, o recibo será gravado no disco "
        "rígido ou no disquete");

    struct OfertaSimplificada {
        ComparacaoModelos valores;
        // The window's question, its text with the table of the four values.
        Pergunta pergunta;
    };

    struct SituacaoImposto {
        enum class Tipo { kNenhum, kPagar, kRestituir };
        Tipo tipo = Tipo::kNenhum;
        // The balance to pay, or the tax to refund, always positive.
        double valor = 0;
        int maximoQuotas = 0;
        int numeroQuotas = 0;
        double valorQuota = 0;
        bool enderecoExterior = false;
        InformacoesBancarias dadosBancarios;
    };

    struct AjusteQuotas {
        int pedido = 0;
        int numero = 0;
        int maximo = 0;
        double valorQuota = 0;
        // The number asked for was outside 1 and the maximum.
        bool ajustado = false;
    };

    struct Restituicao {
        InformacoesBancarias dadosBancarios;
        // The New York agency's notice, for an address abroad.
        std::optional<Notificacao> aviso;
    };

    struct Gravacao {
        QString arquivo;
        QList<Notificacao> notificacoes;
    };

    // The default destination is the program's folder followed by GRAVADAS.
    CasoGravarEntrega(IFachadaVAXO& fachada, QString dirAplicacao);

    std::optional<Pergunta> perguntaGravarNovamente(const IdDeclaracao& id) const;
    // Only for an original (not rectifying) full-model declaration, and only
    // when the simplified model is strictly better.
    std::optional<OfertaSimplificada> ofertaSimplificada(const IdDeclaracao& id);

    SituacaoImposto situacaoImposto(const IdDeclaracao& id);
    // Held within 1 and the maximum while there is tax to pay; saved.
    AjusteQuotas definirQuotas(const IdDeclaracao& id, int quotas);
    // For tax to refund. Abroad the New York agency is set whatever is given
    // (the account stays). Otherwise the data given are stored, or, with
    // none, the stored ones kept; either way the bank code must be in the
    // banks table: EErroVaxo "O código do banco deve ter 3 dígitos" or
    // "Código de Banco Inválido", or EDadosBancariosAusentes when nothing was
    // given or stored. Saved. Nothing happens without tax to refund.
    Restituicao definirDadosRestituicao(const IdDeclaracao& id,
                                        const std::optional<InformacoesBancarias>& dados = std::nullopt);

    ListaPendencias pendencias(const IdDeclaracao& id);
    static bool temErros(const ListaPendencias& pendencias);

    QString pastaPadrao() const;
    // Makes the default folder when missing; the notice that names it.
    Notificacao prepararPastaPadrao() const;

    // Writes the file into the folder and marks the declaration generated.
    // Raises EErrosImpeditivos while the pending items hold errors, and the
    // refusals of definirDadosRestituicao for a refund in Brazil without a
    // valid bank; a number of quotas out of its bounds is put within them.
    Gravacao gravar(const IdDeclaracao& id, const QString& pasta);

private:
    // Raises unless the stored bank data can pay a refund in Brazil.
    static void verificarDadosBancarios(const InformacoesBancarias& dados);

    IFachadaVAXO& fachada_;
    QString dirAplicacao_;
};
