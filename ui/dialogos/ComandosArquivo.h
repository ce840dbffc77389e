#pragma once

#include <QString>
#include <functional>

class TFMPrincipal;
struct Notificacao;
struct Pergunta;

// The file commands of the main window, each through its use case: the save
// for delivery, the backup copy and its restore, and the imports of the
// sibling programs' files into the open declaration. Questions come back
// from the use cases as data and are asked here; nothing here writes a file.
class ComandosArquivo {
public:
    static inline const QString kAvisoCopia = QStringLiteral(
        "A função Gravar cópia de segurança gera um arquivo de \"backup\" que poderá\r\n ser restaurado neste ou em "
        "outro microcomputador. \r\n Para gravar a declaração, utilize o Menu Declaração, opção Gravar Declaração\r\n "
        "para entrega à WJB.");
    static inline const QString kTituloRestaurar =
        QStringLiteral("Restauração de cópia  de segurança de declaração ");
    // "Arquivos VAXO-2003-2002": backup copies and delivery files, originals
    // and rectifying, of any CPF.
    static QString filtroRestaurar();
    static inline const QString kTituloAvisoMoka = QStringLiteral("Importação do Demonstrativo de Moeda Estrangeira");
    static inline const QString kAvisoMoka = QStringLiteral(
        "Os dados do Demonstrativo de Ganhos de Capital - Moeda Estrangeira são preenchidos no programa MOKA 2002, "
        "disponível na página da WJB na Internet, e em seguida importados para esta declaração por meio do arquivo "
        "gerado pela opção \"Exportar para o VAXO2003\" daquele programa.");

    enum class Importacao { kGanhosCapital, kMoedaEstrangeira, kCarneLince, kAtividadeRural };

    static void gravarEntrega(TFMPrincipal& janela);
    static void gravarCopia(TFMPrincipal& janela);
    static void restaurarCopia(TFMPrincipal& janela);
    static void importar(TFMPrincipal& janela, Importacao tipo);

    // A use case's question put to the user: true for Yes (or OK).
    static bool perguntar(const Pergunta& pergunta);
    static void mostrar(const Notificacao& notificacao);
    // Runs the work; a refusal is shown as an error with its message, a
    // failure of the store as the program handles those; false then.
    static bool executar(const std::function<void()>& trabalho);
};
