# cmake -DPROGRAM=... -DOUTPUT=... -P write_output.cmake: the program's
# standard output becomes OUTPUT, whole or not at all.
execute_process(COMMAND ${PROGRAM} OUTPUT_FILE ${OUTPUT}.part RESULT_VARIABLE failed)
if(failed)
    file(REMOVE ${OUTPUT}.part)
    message(FATAL_ERROR "${PROGRAM}: ${failed}")
endif()
file(RENAME ${OUTPUT}.part ${OUTPUT})
