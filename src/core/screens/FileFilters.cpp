#include "core/screens/FileFilters.h"

#include "platform/values/Files.h"

QString Load_File_Filters()
{
    return "All Types of Files|*.*|"
           "Document Files (*.doc;*.docx;*.rtf;*.txt)|*.doc;*.docx;*.rtf;*.txt|"
           "Excel Files(*.xls)|*.xls|"
           "PDF Files(*.pdf)|*.pdf|"
           "Picture Files(*.jpg;*.bmp;*.gif;*.png)|*.bmp;*.gif;*.jpg;*.png|"
           "PowerPoint Files(*.ppt)|*.ppt|"
           "Web Files(*.htm;*.html;*.xml)|*.htm;*.html;*.asp;*.aspx;*.xml;*.com;*.ac;*.co;*.in;*.net;*.org";
}

bool Is_Application_File_Exists(Prompts& prompts, const QString& path, const QString& label)
{
    if (Is_Program_File(path))
        return true;
    prompts.Error(
        label + " Application File is Missing/not set.\r\nUse General Settings to set the Application File.");
    return false;
}
