# One short run of the fuzz target for ctest. The folder of new inputs starts
# empty every time: the target runs every input of its folders before it
# starts mutating, so a folder kept from run to run would make each run
# longer than the one before.
#   cmake -DFUZZER=… -DCORPUS=… -DSEMILLAS=… -DDICCIONARIO=… -DARTEFACTOS=… -DSEGUNDOS=… -P correr_fuzz.cmake
file(REMOVE_RECURSE ${CORPUS})
file(MAKE_DIRECTORY ${CORPUS})
execute_process(
  COMMAND ${FUZZER} -max_total_time=${SEGUNDOS} -max_len=4096 -rss_limit_mb=2048 -dict=${DICCIONARIO}
          -artifact_prefix=${ARTEFACTOS}/ ${CORPUS} ${SEMILLAS}
  RESULT_VARIABLE resultado)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "fuzz_lineas_proyecto failed (${resultado}); the failing input is in ${ARTEFACTOS}")
endif()
