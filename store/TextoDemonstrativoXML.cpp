/*
 * Opens the text with the XML declaration and the root, and ends it by closing the root and adding
 * a newline.
 */
#include "TextoDemonstrativoXML.h"

TextoDemonstrativoXML::TextoDemonstrativoXML(const QString& raiz, const QString& ns) : ns_(ns)
{
    escritor_.declaracao();
    escritor_.abrirRaiz(raiz, ns_);
}

QByteArray TextoDemonstrativoXML::concluir()
{
    escritor_.fechar();
    bytes_ += '\n';
    return bytes_;
}
