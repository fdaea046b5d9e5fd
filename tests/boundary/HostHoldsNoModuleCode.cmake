# The program `spokewise` defines none of the module's code: no operation of the element, no menu
# item, no site document, no dialog. Run with -DPROGRAM=path.
execute_process(COMMAND nm -C --defined-only ${PROGRAM} OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "nm could not read ${PROGRAM}")
endif()
set(found "")
foreach(name "CPavixExtension::" "SettingsRecord" "CMenuItem" "CMenuBarItem" "ItemArray<" "CSiteStructure"
             "CSiteNode" "ElementSheet::" "CPropertySheet" "CGeneralPage" "CStylePage" "CMenuItemDlg" "CSelectPageDlg"
             "CColorPaletteWnd" "CColorPicker")
  string(FIND "${symbols}" "${name}" at)
  if(NOT at EQUAL -1)
    list(APPEND found "${name}")
  endif()
endforeach()
if(found)
  message(FATAL_ERROR "${PROGRAM} holds the module's code: ${found}")
endif()
