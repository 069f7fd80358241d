# The origins make-names builds, and the rules by which it cleans the name lists.
#
# An origin draws on faker locales ("loc:female", "loc:male", "loc:generic" for
# names used for both sexes, "loc:surname", "loc:femalesurname", "loc:city",
# "loc:state") and on entries written here by hand ("add_*"). Hand entries are
# common names checked one by one. "drop" leaves entries out of every list of the
# origin, "drop_first" out of its first names only, "drop_surname" out of its surnames
# only; "common_only" keeps of a saints'-calendar list the names other locales know;
# "not_from" leaves out names of another origin's community.

# Never handed out, whatever the list: words that are not names, misspellings,
# religious figures and names too marked by history, each with its reason.
DROP = {
    "Name": "a placeholder, not a name",
    "Sname": "a placeholder, not a name",
    "Brain": "misspelling of Brian",
    "Christop": "misspelling of Christoph or Christopher",
    "Joesph": "misspelling of Joseph",
    "Johathan": "misspelling of Jonathan",
    "Timmothy": "misspelling of Timothy",
    "Wm": "an abbreviation of William, not a name",
    "COmfort": "misspelling of Comfort",
    "Eliabeth": "misspelling of Elizabeth",
    "Pheobe": "misspelling of Phoebe",
    "Gemine": "misspelling of Gemini",
    "Hilll": "misspelling of Hill",
    "Colins": "misspelling of Collins",
    "Christ": "a religious title",
    "Buddha": "a religious title",
    "Jesus": "a religious figure (Spanish Jesús stays)",
    "Allah": "a religious name",
    "Abadon": "a demon's name, not given",
    "Adolf": "marked by history",
    "Adolfa": "marked by history",
    "Adolfína": "marked by history",
    "Adolfina": "marked by history",
    "Chimamanda": "one famous writer's name",
    "Uzodimma": "one famous politician's name",
    "Chukwu": "the name of God in Igbo, not given alone",
    "Bless": "not a name by itself",
    "Kujoe": "misspelling of Kojo",
    "Akos": "a nickname, not a name",
}

# Surnames of the very famous, which a reader would take for that person: out of the
# name lists, but a town of the same name (Tutu in Ghana) stays a place.
FAMOUS = {
    "Gandhi": "a famous person's surname",
    "Nehru": "a famous person's surname",
    "Nkrumah": "a famous person's surname",
    "Tutu": "a famous person's surname",
    "Zuma": "a famous person's surname",
    "Tagore": "a famous person's surname",
    "Mandela": "a famous person's surname",
    "Obama": "a famous person's surname",
    "Hitler": "a famous person's surname",
    "Stalin": "a famous person's surname",
    "Lenin": "a famous person's surname",
    "Mussolini": "a famous person's surname",
    "Bachchan": "a famous person's surname",
    "Tendulkar": "a famous person's surname",
    "Modi": "a famous person's surname",
    "Buhari": "a famous person's surname",
    "Obasanjo": "a famous person's surname",
    "Awolowo": "a famous person's surname",
    "Azikiwe": "a famous person's surname",
    "Soyinka": "a famous person's surname",
    "Achebe": "a famous person's surname",
    "Rawlings": "a famous person's surname",
    "Mahama": "a famous person's surname",
    "Kufuor": "a famous person's surname",
    "Annan": "a famous person's surname",
    "Atatürk": "a famous person's surname",
}

# Surnames some sources give as first names: left out of the first-name lists only.
DROP_FIRST = {
    "Johnson": "a surname, not a first name",
}

# Names a source files under the other sex: each goes to the list named.
MOVE = {
    "Habiba": "female", "Kubra": "female", "Kubura": "female", "Kemi": "female",
    "Bukola": "female", "Funmilayo": "female", "Funmilade": "female", "Abisola": "female",
    "Gbemisola": "female", "Titilope": "female", "Jadesola": "female", "Shade": "female",
    "Shalewa": "female", "Olufunmi": "female", "Oluwunmi": "female", "Lolade": "female",
    "Ireti": "female", "Aminu": "male",
}

ORIGINS = [
    {
        "name": "English",
        "female": ["en_AU:female"],
        "male": ["en_AU:male"],
        "surname": [],
        "add_surname": """
            Abbott, Allen, Armstrong, Atkinson, Bailey, Baker, Barker, Barnes, Bates, Bell,
            Bennett, Bird, Bishop, Black, Booth, Bradley, Brooks, Brown, Butler, Carter,
            Chamberlain, Chapman, Clark, Clarke, Cole, Collins, Cook, Cooper, Cox, Davies,
            Dawson, Dixon, Edwards, Ellis, Evans, Fisher, Fletcher, Ford, Foster, Fowler, Fox,
            Gardner, Gibson, Goodwin, Graham, Gray, Green, Griffiths, Hall, Hamilton, Harding,
            Harris, Harrison, Hart, Harvey, Hawkins, Hayes, Hill, Holmes, Hopkins, Howard,
            Hughes, Hunt, Hunter, Jackson, James, Jenkins, Johnson, Jones, Kelly, Kemp, Kent,
            King, Knight, Lambert, Lawrence, Lee, Lewis, Lloyd, Marsh, Marshall, Mason,
            Matthews, Miller, Mills, Mitchell, Moore, Morgan, Morris, Murray, Newman, Nicholls,
            Norris, Osborne, Owen, Palmer, Parker, Parsons, Payne, Pearce, Perkins, Phillips,
            Potter, Powell, Price, Reed, Reynolds, Richards, Richardson, Roberts, Robinson,
            Rogers, Rose, Russell, Saunders, Scott, Sharp, Shaw, Simpson, Slater, Smith, Spencer,
            Stevens, Stone, Sutton, Taylor, Thomas, Thompson, Tucker, Turner, Walker, Wallace,
            Walsh, Ward, Warren, Watson, Webb, Wells, West, White, Whitehead, Wilkinson,
            Williams, Wilson, Wood, Woodward, Wright, Young
        """,
        "add_female": """
            Alison, Amanda, Angela, Ann, Anne, Barbara, Beatrice, Bethany, Caroline, Catherine,
            Clare, Deborah, Diana, Dorothy, Edith, Eleanor, Elsie, Emma, Esther, Evelyn,
            Fiona, Florence, Frances, Freya, Gillian, Gwen, Harriet, Helen, Hilda, Jane, Janet,
            Joan, Joanna, Josephine, Joyce, Julia, Karen, Kate, Katherine, Laura, Linda,
            Louise, Lydia, Margaret, Maria, Marian, Martha, Mary, Maureen, Millie, Miriam,
            Nancy, Naomi, Nicola, Pamela, Patricia, Penelope, Philippa, Rachel, Rebecca,
            Rosalind, Rosemary, Ruth, Sally, Sandra, Susan, Sylvia, Theresa, Valerie, Vera,
            Wendy, Winifred
        """,
        "add_male": """
            Adrian, Alan, Albert, Alfred, Andrew, Arthur, Barry, Bernard, Brian, Clive, Colin,
            Craig, Dennis, Derek, Dominic, Douglas, Edmund, Eric, Ernest, Francis, Frank,
            Frederick, Geoffrey, Gerald, Gordon, Graham, Harold, Howard, Ian, Jeremy, Keith,
            Kenneth, Leonard, Malcolm, Mark, Martin, Neil, Nigel, Norman, Paul, Peter, Philip,
            Ralph, Raymond, Reginald, Richard, Robert, Roger, Ronald, Rupert, Simon, Stanley,
            Stephen, Stuart, Terence, Timothy, Trevor, Walter, Wilfred
        """,
        "add_place": """
            Aldeburgh, Alnwick, Ambleside, Barnstaple, Bath, Beverley, Bideford, Bodmin,
            Bournemouth, Bradford, Brighton, Bristol, Cambridge, Canterbury, Carlisle,
            Chelmsford, Cheltenham, Chester, Chichester, Colchester, Cornwall, Coventry,
            Derby, Devon, Dorchester, Dorset, Dover, Durham, Ely, Exeter, Falmouth, Gloucester,
            Grantham, Grasmere, Guildford, Harrogate, Hastings, Hereford, Ipswich, Kendal,
            Kent, Lancaster, Leeds, Leicester, Lincoln, Liverpool, London, Ludlow, Manchester,
            Margate, Newcastle, Norfolk, Northampton, Norwich, Nottingham, Oxford, Penzance,
            Plymouth, Portsmouth, Reading, Ripon, Salisbury, Scarborough, Sheffield,
            Shrewsbury, Somerset, Southampton, Stamford, Suffolk, Sussex, Tewkesbury, Truro,
            Wells, Whitby, Winchester, Windermere, Worcester, Yorkshire, York
        """,
        "drop": {"Charli": "a spelling fashion, not yet common",
                 "Tahlia": "an Australian spelling", "Jett": "a nickname",
                 "Zac": "a nickname", "Nate": "a nickname"},
    },
    {
        "name": "French",
        "female": ["fr:female"], "male": ["fr:male"], "surname": ["fr:surname"],
        "common_only": "fr",
        "add_female": """
            Amandine, Anaïs, Apolline, Bérénice, Capucine, Céline, Clémence, Colette,
            Delphine, Élodie, Éloïse, Françoise, Geneviève, Hélène, Isabelle, Jeanne,
            Josiane, Ludivine, Madeleine, Manon, Margaux, Marion, Mathilde, Mireille, Nathalie,
            Océane, Pauline, Perrine, Régine, Séverine, Solène, Sophie, Sylvie, Thérèse,
            Valérie, Véronique, Virginie, Yvette, Yvonne, Ségolène, Gaëlle, Maëlle, Léa, Chloé
        """,
        "add_male": """
            Aurélien, Baptiste, Bastien, Benoît, Cédric, Clément, Corentin, Damien, Didier,
            Étienne, Fabrice, Florian, François, Frédéric, Gaëtan, Gaspard, Gilles, Grégoire,
            Guillaume, Hervé, Jacques, Jérôme, Julien, Lucien, Marcel, Mathieu, Maxime,
            Nicolas, Olivier, Pascal, Philippe, Quentin, Rémi, Sébastien, Stéphane, Thibault,
            Thierry, Timothée, Valentin, Xavier, Yann, Yves, Loïc, Gérard, Jean-Pierre,
            Jean-Luc, Jean-Marc, Pierre, Laurent, Romain
        """,
        "place": ["fr:city", "fr:state"],
    },
    {
        "name": "German",
        "female": ["de:female"], "male": ["de:male"], "surname": ["de:surname"],
        "not_from": ["tr:female", "tr:male", "ar:male", "fa:generic"],
        "place": ["de:city", "de:state"],
        "drop": {"Von": "a particle, not a surname"},
    },
    {
        "name": "Dutch",
        "female": ["nl:female"], "male": ["nl:male"], "surname": ["nl:surname"],
        "not_from": ["tr:female", "tr:male", "ar:male", "fa:generic"],
        "place": ["nl:state"],
        "add_place": """
            Alkmaar, Almere, Amersfoort, Amsterdam, Apeldoorn, Arnhem, Assen, Breda,
            Delft, Deventer, Dordrecht, Edam, Eindhoven, Enkhuizen, Enschede, Giethoorn,
            Gouda, Groningen, Haarlem, Harderwijk, Harlingen, Hilversum, Hoorn, Kampen,
            Leeuwarden, Leiden, Lelystad, Maastricht, Marken, Middelburg, Monnickendam,
            Naarden, Nijmegen, Rotterdam, Schiedam, Sneek, Tilburg, Utrecht, Veere,
            Venlo, Vlissingen, Volendam, Zaandam, Zandvoort, Zierikzee, Zutphen, Zwolle,
            Den Haag, Den Helder, Heusden, Woudrichem, Bolsward
        """,
    },
    {
        "name": "Italian",
        "female": ["it:female"], "male": ["it:male"], "surname": ["it:surname"],
        "common_only": "it",
        "add_female": """
            Alessia, Annalisa, Antonietta, Carla, Caterina, Chiara, Concetta, Daniela, Donatella,
            Elisabetta, Federica, Filomena, Francesca, Gabriella, Giada, Gianna, Ginevra,
            Giorgia, Giovanna, Giulia, Giuliana, Giuseppina, Ilaria, Lorenza, Loredana,
            Lucrezia, Manuela, Margherita, Mariangela, Marisa, Martina, Michela, Nicoletta,
            Ornella, Paola, Patrizia, Raffaella, Rita, Roberta, Rosalba, Rossella, Serena,
            Silvia, Simona, Stefania, Teresa, Tiziana, Valentina, Vittoria
        """,
        "add_male": """
            Alessio, Antonio, Bartolomeo, Benedetto, Carmine, Cesare, Cristiano, Davide,
            Domenico, Edoardo, Emanuele, Enrico, Enzo, Ettore, Fabio, Federico, Filippo,
            Francesco, Franco, Gabriele, Giacomo, Giancarlo, Gianluca, Gianni, Giorgio,
            Giovanni, Giulio, Giuseppe, Lorenzo, Luca, Luigi, Marcello, Massimo, Matteo,
            Maurizio, Michele, Nicola, Paolo, Pasquale, Pietro, Raffaele, Riccardo, Roberto,
            Salvatore, Sergio, Simone, Stefano, Tommaso, Umberto, Vincenzo, Vittorio
        """,
        "place": ["it:city", "it:state"],
    },
    {
        "name": "Spanish",
        "female": ["es:female"], "male": ["es:male"], "surname": ["es:surname"],
        "drop": {"Cuenta": "misspelling of Cuenca", "Rodríquez": "misspelling of Rodríguez",
                 "Kindelan": "not a Spanish surname",
                 "Xacon": "not a surname", "Xicoy": "not a Spanish surname",
                 "Karen": "a first name, not a surname", "Quinta": "not a surname"},
        "place": ["es:city", "es:state"],
        "add_female": """
            Africa, Alba, Almudena, Amparo, Ainhoa, Aitana, Ángela, Araceli, Aurora, Begoña,
            Blanca, Candela, Carla, Carmen, Celia, Concepción, Consuelo, Cristina, Daniela,
            Dolores, Elena, Encarnación, Esperanza, Eva, Inmaculada, Irene, Julia, Lidia,
            Lucía, Macarena, Manuela, Marina, Marta, Mercedes, Montserrat, Nerea, Nieves,
            Noelia, Nuria, Paloma, Pilar, Raquel, Remedios, Rocío, Rosario, Sara, Soledad,
            Sonia, Vanesa, Yolanda, Ainara, Inés, Lorena, Miriam, Natalia, Paula, Rebeca,
            Susana, Verónica, Maite, Leire, Itziar, Estíbaliz, Milagros, Fuensanta
        """,
        "add_male": """
            Adrián, Aitor, Álvaro, Ángel, Bruno, Carlos, César, Daniel, David, Diego,
            Enrique, Fernando, Gonzalo, Hugo, Ignacio, Iker, Íñigo, Ismael, Iván, Jaime,
            Javier, Joaquín, Jordi, Jorge, José, Juan, Julián, Marcos, Mario, Martín, Mateo,
            Miguel, Nicolás, Óscar, Pablo, Pedro, Rafael, Ramón, Raúl, Roberto, Rodrigo,
            Rubén, Santiago, Sergio, Tomás, Vicente, Víctor, Xavier, Alonso, Amador,
            Anselmo, Aurelio, Bartolomé, Benito, Borja, Cayetano, Cristóbal, Damián, Darío,
            Eloy, Emilio, Esteban, Eusebio, Faustino, Félix, Fermín, Gaspar, Gregorio,
            Guillermo, Gustavo, Hernán, Isidro, Jacinto, Leandro, Lorenzo, Lucas, Luis,
            Manuel, Marcelino, Mariano, Matías, Néstor, Pascual, Patricio, Pelayo, Ricardo,
            Rogelio, Salvador, Saúl, Sebastián, Simón, Teodoro, Valentín, Unai, Asier, Eneko,
            Gorka, Mikel, Pau, Marc, Arnau, Oriol
        """,
    },
    {
        "name": "Mexican",
        "female": ["es_MX:female"], "male": ["es_MX:male"], "surname": ["es_MX:surname"],
        "drop": {"Rodríquez": "misspelling of Rodríguez", "Kindelan": "not a Mexican surname",
                 "Xacon": "not a surname",
                 "Xicoy": "not a Mexican surname", "Karen": "a first name, not a surname",
                 "Quinta": "not a surname"},
        "place": ["es_MX:city", "es_MX:state"],
        "add_male": """
            Alan, Aldo, Cuauhtémoc, Diego, Emiliano, Esteban, Fabián, Gael, Guadalupe,
            Héctor, Iván, Leonardo, Marco, Mateo, Rodrigo, Santiago, Sebastián, Uriel,
            Axel, Bernardo, Efraín, Eduardo, Gerardo, Gilberto, Isaac, Jesús, Joel, Josué,
            Lázaro, Mauricio, Octavio, Osvaldo, Porfirio, Rigoberto, Saúl, Ulises
        """,
    },
    {
        "name": "Polish",
        "female": ["pl:female"], "male": ["pl:male"], "surname": ["pl:surname"],
        "femalesurname": "polish", "place": ["pl:city", "pl:state"],
        "drop": {x: "a name Poles do not give" for x in (
            "Brajan", "Donald", "Chloe", "Eustracjusz", "Gonsalwy", "Ansgary", "Eudoksja",
            "Kleopatra", "Agrypina", "Arystarch", "Cecyliusz", "Gerazym", "Erast", "Adelajda",
            "Amabela", "Beatrycze", "Bibianna", "Cyra", "Eudokia", "Ferdynanda", "Florencja",
            "Ginewra", "Gracja", "Jakubina", "Koralia", "Ksawera", "Laurencja", "Laurentyna",
            "Nadzieja", "Rachela", "Sybilla", "Tacjana", "Wanesa", "Wiara", "Wirginia", "Alwar",
            "Apollinary", "Arseniusz", "Demetriusz", "Galfryd", "Kalistrat", "Klarencjusz",
            "Ksenofont", "Kwintyn", "Laurencjusz", "Nazariusz", "Orestes", "Osmund",
            "Porfiriusz", "Porfiry", "Prokles", "Prokul", "Rajnold", "Roderyk", "Spirydion",
            "Terencjusz", "Walgierz", "Wilfryd", "Baldwin", "Salwator", "Modest", "Salomon")},
        "add_female": """
            Aneta, Beata, Bogumiła, Bożena, Danuta, Dorota, Grażyna, Halina, Iwona, Joanna,
            Jolanta, Justyna, Kinga, Lena, Lucyna, Maria, Marta, Marzena, Mirosława, Natalia,
            Oliwia, Paulina, Renata, Teresa, Urszula, Wanda, Wiktoria, Zuzanna, Żaneta, Agata,
            Anna, Barbara, Ewa, Hanna, Izabela, Karolina, Magdalena, Zofia, Emilia, Julia
        """,
    },
    {
        "name": "Czech",
        "female": ["cs_CZ:female"], "male": ["cs_CZ:male"], "surname": ["cs_CZ:surname"],
        "femalesurname": ["cs_CZ:femalesurname"], "place": ["cs_CZ:city", "cs_CZ:state"],
        "common_only": "cs_CZ",
        "drop": {"Nguyen van": "a Vietnamese name, and misspelt"},
    },
    {
        "name": "Russian",
        "female": ["ru:female"], "male": ["ru:male"], "surname": ["ru:surname"],
        "femalesurname": ["ru:femalesurname"], "place": ["ru:city"], "script": "cyrillic",
        "add_female": """
            Alyona, Anfisa, Anya, Darya, Dina, Elina, Elvira, Evelina, Faina, Galina, Inessa,
            Inna, Irina, Kira, Klavdiya, Ksenia, Larisa, Lidiya, Lilia, Lyubov, Lyudmila,
            Marina, Milana, Nadezhda, Natalya, Nina, Oksana, Olesya, Olga, Polina, Raisa,
            Regina, Rimma, Svetlana, Taisiya, Tamara, Tatyana, Ulyana, Valentina, Valeriya,
            Varvara, Vasilisa, Vera, Veronika, Viktoriya, Yana, Yekaterina, Yelena,
            Yelizaveta, Yevgeniya, Yuliya, Zhanna, Zinaida, Zlata, Zoya, Lada, Lara,
            Maya, Marianna, Margarita, Nelli, Nika, Praskovya, Rozaliya, Sofiya, Stanislava,
            Snezhana, Yaroslava, Vladislava, Yesenia, Sabina, Valeriya, Alisa, Alla,
            Agniya, Arina, Diana, Eva, Ilona, Inga, Karina, Kristina, Liliya, Miroslava, Mila,
            Rada, Ruslana, Serafima, Stefaniya, Vlada, Zarina, Lyubava, Viola, Anastasiya,
            Antonina, Bella, Dominika, Elvira, Emma, Gulnara, Kamilla, Liana, Lina, Marta,
            Nonna, Roza, Venera, Violetta, Yuliana, Yelizaveta, Adelina,
            Alevtina, Albina, Alyona, Avdotya, Dana, Feodosia, Ida, Kaleria, Lesya,
            Mariana, Melania, Milena, Aglaya, Malvina, Pavlina, Ustinya, Vitalina, Veselina,
            Aleksandrina, Stella, Vassa
        """,
        "drop": {"Автоном": "archaic, not given today", "Авксентий": "archaic, not given today",
                 "Аггей": "archaic, not given today",
                 "Октябрина": "a Soviet coinage, not given today",
                 "Синклитикия": "archaic, not given today"},
    },
    {
        "name": "Turkish",
        "female": ["tr:female"], "male": ["tr:male"], "surname": ["tr:surname"],
        "place": ["tr:city", "tr:state"],
    },
    {
        "name": "Romanian",
        "female": ["ro:female"], "male": ["ro:male"], "surname": ["ro:surname"],
        "place": ["ro:city", "ro:state"],
    },
    {
        "name": "Nigerian",
        "female": ["yo_NG:female", "yo_NG:generic", "en_NG:female"],
        "male": ["yo_NG:male", "yo_NG:generic", "en_NG:male"],
        "surname": ["yo_NG:surname", "en_NG:surname"],
        "drop_surname": {x: "a first name, not a surname" for x in (
            "Kimberly", "Clare", "Miracle", "Hanifat", "Joshua", "Emmanuel", "Abosede",
            "Temitope", "Maryam", "Sarah")},
        "place": ["en_NG:city", "en_NG:state"],
        "add_female": """
            Ada, Adaeze, Adanna, Amarachi, Chidinma, Chinwe, Chioma, Ebere, Ifeoma, Ijeoma,
            Ngozi, Nkechi, Nkiruka, Nneka, Obiageli, Ogechi, Oluchi, Uju, Ujunwa, Uchechi,
            Chinonso, Ezinne, Kosisochukwu, Munachi, Nkem, Ozioma, Somadina, Ugochi
        """,
        "add_male": """
            Chibuzo, Chidi, Chijioke, Chukwuemeka, Ebuka, Ekene, Ifeanyi, Ikechukwu, Nnamdi,
            Nonso, Obinna, Obiora, Okechukwu, Onyekachi, Somtochukwu, Tochukwu, Uchenna,
            Ugochukwu, Kelechi, Chinedu, Emeka, Ikenna, Obi, Kenechukwu, Chukwudi, Nnaemeka
        """,
        "add_surname": """
            Agu, Anyanwu, Chukwuma, Eze, Ezeani, Ibe, Iwu, Mbah, Nnaji, Nwachukwu, Nwafor,
            Nwankwo, Nwosu, Obi, Odoh, Okafor, Okeke, Okonkwo, Okoro, Okoye, Onwuka, Onyeka,
            Ugwu, Uzor, Ekwueme, Nwabueze, Obiora, Okpara
        """,
    },
    {
        "name": "Ghanaian",
        "female": ["en_GH:female"], "male": ["en_GH:male"], "surname": ["en_GH:surname"],
        "place": ["en_GH:city", "en_GH:state"],
        "add_female": """
            Adjoa, Afriyie, Akua, Akuba, Ama, Araba, Dede, Efua, Ekua, Enyonam, Esi, Esinam,
            Kukua, Maame, Mansa, Naa, Nana, Serwaa, Yaa, Abla, Dzifa, Selasi,
            Ewurabena, Ewurama, Fafa, Mawusi, Dzidzor, Akpene, Nhyira, Konadu, Pokua, Adoma
        """,
        "add_male": """
            Ato, Kobina, Kwabla, Kodjo, Kofi, Kwadjo, Kwame, Kwasi, Yaw, Nii, Kojo, Kwaku,
            Kwabena, Ebo, Kodwo, Paa, Selorm, Edem, Kafui, Mawuli, Senyo, Dela, Atta, Kwaw,
            Kpakpo, Ayi, Teiko, Kwei, Akwetey, Odartey, Komla, Dodzi, Etse, Kwami, Yao, Kodzo
        """,
    },
    {
        "name": "Indian",
        "female": ["en_IN:female"], "male": ["en_IN:male"], "surname": ["en_IN:surname"],
        "place": ["en_IN:city", "en_IN:state"],
        "add_surname": """
            Bhatt, Chatterjee, Deshpande, Iyer, Kulkarni, Menon, Mukherjee, Nair, Pillai,
            Rao, Reddy, Sharma, Shetty, Sinha, Srinivasan, Banerjee, Chaudhary, Dutta,
            Ghosh, Joshi, Khan, Mishra, Pandey, Patel, Shah, Singh, Tiwari, Verma, Yadav,
            Bhattacharya, Das, Desai, Gupta, Kapoor, Mehta, Naidu, Saxena, Thakur, Varghese
        """,
        "drop": dict({"Abbott": "an English surname",
                      "Andra Pradesh": "misspelling of Andhra Pradesh",
                      "Bhadrak": "a town, not a name", "Swami": "a title, not a name",
                      "Guru": "a title, not a name", "Brahma": "a god's name, not given",
                      "Kin": "not an Indian name", "Lai": "not an Indian name",
                      "Niro": "not an Indian name", "Gotum": "misspelling of Gautam",
                      "Kannen": "misspelling of Kannan", "Chaten": "misspelling of Chetan"}),
        "drop_first": {x: "a surname, not a first name" for x in (
            "Goswami", "Goswamee", "Bharadwaj", "Bhardwaj", "Ganaka")},
        "add_female": """
            Aishwarya, Ananya, Anjali, Anita, Asha, Deepika, Divya, Diya, Geeta, Isha, Kavita,
            Kavya, Lakshmi, Meera, Neha, Nisha, Pallavi, Pooja, Priya, Radhika, Rekha, Riya,
            Seema, Shreya, Sneha, Sunita, Sushma, Swati, Tanvi, Usha, Aarti, Jyoti, Kiran,
            Madhuri, Nandini, Preeti, Rani, Sangeeta, Shalini, Shweta
        """,
        "add_male": """
            Aarav, Abhishek, Amit, Arnav, Ashish, Ayaan, Deepak, Gaurav, Harish, Ishaan,
            Kabir, Krish, Manish, Nikhil, Pradeep, Prakash, Rajesh, Reyansh, Sandeep, Sanjeev,
            Sunil, Vihaan, Vikas, Vikram, Vivaan, Ajay, Alok, Anupam, Ashwin, Mukund
        """,
    },
    {
        "name": "Chinese",
        "female": ["zh_CN:female"], "male": ["zh_CN:male", "zh_CN:generic"],
        "surname": ["zh_CN:surname"], "place": ["zh_CN:city", "zh_CN:state"], "script": "han",
        "add_female": """
            Ailing, Aiping, Baozhu, Biyu, Caihong, Chunhua, Chunmei, Cuifen, Dongmei, Fangfang,
            Feifei, Guiying, Haiyan, Hongmei, Huifang, Huimin, Jiahui, Jiali, Jiaxin, Jiayi,
            Jieyu, Jingjing, Jingwen, Jingyi, Juanjuan, Lanfang, Lijuan, Lili, Lihua, Linlin,
            Meihua, Meilin, Meiling, Mengyao, Minmin, Mingyue, Nana, Qianqian, Qiaoling,
            Qiong, Ruolan, Shanshan, Shuang, Shufen, Shuhua, Siqi, Suying, Wanting, Xiaohong,
            Xiaojing, Xiaoli, Xiaomei, Xiaoqing, Xiaoyan, Xinyi, Xiuying, Xuemei, Yali, Yanhong,
            Yanling, Yanyan, Yaqi, Yifei, Yingying, Yiting, Yuanyuan, Yueying, Yujie, Yulan,
            Yuqing, Yutong, Yuxin, Yuyan, Zhiruo, Zhenzhen, Aihua, Hongyan, Lingling,
            Xiaofang, Yanfang, Chunyan, Xiaolan
        """,
        "drop": {"Chengdou": "misread: Chengdu", "Haerbin": "misread: Harbin",
                 "Huhehaote": "read from the characters: Hohhot",
                 "Lasa": "read from the characters: Lhasa", "Shamen": "misread: Xiamen",
                 "Wulumuqi": "read from the characters: Urumqi", "Xicang": "misread: Tibet",
                 "Zhangchun": "misread: Changchun", "Zhangsha": "misread: Changsha",
                 "Neimenggu": "read from the characters: Inner Mongolia",
                 "Xian": "written Xi'an"},
        "add_place": "Chengdu, Harbin, Hohhot, Lhasa, Xiamen, Urumqi, Tibet, Changchun, "
                     "Changsha, Inner Mongolia, Xi'an, Guilin, Luoyang, Kaifeng, Dunhuang",
    },
]
