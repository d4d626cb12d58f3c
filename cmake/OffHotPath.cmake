# Libraries off the print road's hot path: the front ends and their UI layer, the settings store and
# the settings files, the print queue and page procedures, start-up, the servers of the camera station,
# the RIP client and wrapper, maintenance and motion procedures, and the small stand-ins they use. The
# sanitizer build compiles them at -Og instead of the build's -O1: a third less compile time, and,
# unlike -O0 (which doubles it), no more sanitizer check data than -O1, so that the pages every test
# process relocates at its start do not grow. The libraries that move print data (bands, raster files,
# board data, compression, transport, the emulated printer) keep -O1, since their tests spend their
# time there. The logging library and the utility library (threads, clock, buffers, bit copy) join
# the list although the print road calls them: at -Og the print road's tests take no more CPU, and the
# release build, where the hot path is measured, keeps its optimisation. Included after every target
# exists.
set(PRINTER_OFF_HOT_PATH
  CorvantaUi Corvanta Lumbrel LumbrelHost lumbrel_host Gavrossin DuiLib Quillmoor Harnwick Ruskvale SkinPainter
  Wendlecot Fendrake Kelmarsh Osmiral Marrowby Stelvar_zolv Glendrow Ferrand Tarnovel Umbrisk Dravik Lanthorne
  Belcaster Cadwallow Ketterby Pemberlin Fallowmere Brannoch Morvayne Welkimar Kestrane Tiberon CommandLine)
if(PRINTER_SANITIZE)
  foreach(target IN LISTS PRINTER_OFF_HOT_PATH)
    if(TARGET ${target})
      target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-Og>)
    endif()
  endforeach()
endif()
