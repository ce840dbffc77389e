// Saves one large declaration over and over, a new generation each time,
// until it is killed. Arguments: data folder, tables folder, CPF, items.
// With "adotar" and two other data folders after them, brings the
// declaration in from each of those folders in turn instead.

#include "DeclaracaoGrande.h"

#include "services/FabricaVAXO.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5 && !(args.size() == 8 && args[5] == u"adotar"))
        return 2;
    auto fachada = FabricaVAXO::criarFachada(args[1], args[2]);
    const IdDeclaracaoPtr id = fachada->obterIdDeclaracao(args[3]);
    if (!id)
        return 1;
    if (args.size() == 8) {
        std::fputs("pronto\n", stdout);
        std::fflush(stdout);
        for (int vez = 0;; ++vez)
            fachada->adotarDeclaracao(args[6 + vez % 2], *id);
    }
    Declaracao& declaracao = fachada->recuperarDeclaracao(*id);
    (void)declaracao;
    std::fputs("pronto\n", stdout);
    std::fflush(stdout);
    for (int geracao = 2;; ++geracao) {
        preencherBens(*fachada, *id, args[4].toInt(), geracao);
        fachada->salvarDeclaracao(*id);
    }
}
