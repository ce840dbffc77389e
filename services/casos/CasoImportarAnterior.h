#pragma once

#include "Notificacao.h"
#include "Pergunta.h"
#include "Respostas.h"

#include "model/IdDeclaracao.h"

#include <QString>
#include <optional>

class IFachadaVAXO;

// A new declaration started from last year's delivery file (.F2O, .F2R, or
// the backup copy .F2B). When the register already holds a declaration of
// that CPF, the user is asked first; No skips the file (importar refuses it,
// changing nothing).
class CasoImportarAnterior {
public:
    // The question of the new-declaration command, before its dialog.
    static inline const QString kTituloPerguntaInicial =
        QStringLiteral("Importação de dados da declaração do exercício de 2002");
    static inline const QString kPerguntaInicial = QStringLiteral(
        "O programa permite a importação de determinados dados da Declaração de Ajuste Anual do exercício de 2002, "
        "inclusive a declaração de bens.\r\rPara saber que  dados podem ser   importados,  clique  no botão <Ajuda> "
        "ou pressione a tecla F1.\r\rA  importação  é   feita  para  o  mesmo  modelo  de  declaração utilizado em "
        "2002, Completo ou Simplificado.\r\rApós  a  importação  dos  dados,  se  desejar  mudar de modelo, escolha, "
        "no menu Ferramentas, a opção Converter para ...\r\rDeseja importar dados da declaração de 2002?");
    static inline const QString kPerguntaSubstituir = QStringLiteral(
        "Já existe a declaração %s para o CPF %s no seu microcomputador. Se importar os dados de %s, as informações "
        "existentes serão substituídas.%lDeseja importar os dados da declaração de %s e perder os dados já "
        "digitados ?");
    static inline const QString kSucesso =
        QStringLiteral("Importação da declaração de %s, CPF: %s, realizada com sucesso.");
    static inline const QString kSucessoVarias = QStringLiteral("Importação de declarações realizada com sucesso.");

    struct Resultado {
        IdDeclaracaoPtr id;
        Notificacao sucesso;
    };

    CasoImportarAnterior(IFachadaVAXO& fachada, QString dirTabelas);

    // The identity in the file's header, after its header checks.
    IdDeclaracaoPtr identificar(const QString& arquivo);
    std::optional<Pergunta> proximaPergunta(const QString& arquivo, const Respostas& respostas);
    Resultado importar(const QString& arquivo, const Respostas& respostas);

    // How a window that imports several files tells a file's validation
    // error before it goes on to the next file.
    static QString mensagemErroValidacao(const QString& mensagem, const QString& arquivo);

private:
    IFachadaVAXO& fachada_;
    QString dirTabelas_;
};
